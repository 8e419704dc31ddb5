#include <VYXIDftElementWithStandard.h>
#include <VYXIDftStyle.h>

namespace {

VYXIDftStyle_var FindStyle(const VYXListValVYXBaseUnknown_var& styles, const VYXUnicodeString& wanted) {
  for (const VYXIDftStyle_var style : styles) {
    VYXWideText name;
    if (style && (wanted.IsEmpty() || (SUCCEEDED(style->GetName(name.Out())) && name.Text() == wanted))) return style;
  }
  return nullptr;
}

bool TakesStyles(VYXIDftElementWithStyle& element, const VYXUnicodeString& type) {
  wchar_t** types = nullptr;
  int count = 0;
  if (FAILED(element.GetCompliantStyleTypes(&types, &count))) return false;
  const std::span texts(types, count);
  const VYXScopeExit release([&] {
    std::ranges::for_each(texts, std::free);
    std::free(types);
  });
  return std::ranges::any_of(texts, [&](const wchar_t* text) { return VYXUnicodeString(text) == type; });
}

}  // namespace

HRESULT VYXDftStyleToolbox::GetStyle(IUnknown* element, const VYXUnicodeString& type, VYXIDftStyle** style,
                                     const VYXUnicodeString& name, const VYXUnicodeString& fallback) {
  if (style == nullptr) return E_INVALIDARG;
  *style = nullptr;
  const VYXIDftElementWithStandard_var governed(element);
  VYXIDftStandard_var standard;
  if (!governed || FAILED(governed->GetElementStandard(standard.Out()))) return E_FAIL;
  const VYXIDftStyleManager_var manager(standard);
  VYXIUnknownList_var styles;
  if (!manager || FAILED(manager->GetStyles(type.Wide().c_str(), styles.Out()))) return E_FAIL;

  VYXIDftStyle_var found = FindStyle(styles->Items(), name);
  if (!found && !fallback.IsEmpty()) found = FindStyle(styles->Items(), fallback);
  *style = found.Detach();
  return *style != nullptr ? S_OK : E_FAIL;
}

HRESULT VYXDftStyleToolbox::ApplyStyle(IUnknown* element, const VYXUnicodeString& type, const VYXUnicodeString& name,
                                       DftStyleApplyMode mode, DftStyleApplyContext context,
                                       const VYXUnicodeString& fallback) {
  const VYXIDftElementWithStyle_var target(element);
  if (!target || !TakesStyles(*target, type)) return E_INVALIDARG;
  VYXIDftStyle_var style;
  VYX_PROPAGATE(GetStyle(element, type, style.Out(), name, fallback));
  return target->SetStyle(style, mode, context);
}
