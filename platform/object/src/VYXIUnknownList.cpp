#include <VYXIUnknownList.h>

HRESULT VYXIUnknownListImpl::Count(unsigned* count) const {
  if (count == nullptr) return E_INVALIDARG;
  *count = items_.Size();
  return S_OK;
}

HRESULT VYXIUnknownListImpl::Item(unsigned index, IUnknown** item) const {
  if (std::cmp_greater_equal(index, items_.Size())) return E_INVALIDARG;
  return VYXQueryInto(items_[static_cast<int>(index) + 1], CLSID_VYXBaseUnknown, item);
}

HRESULT VYXIUnknownListImpl::Add(unsigned index, IUnknown* item) {
  if (item == nullptr || std::cmp_greater(index, items_.Size())) return E_INVALIDARG;
  items_.InsertAt(static_cast<int>(index) + 1, item);
  return S_OK;
}
