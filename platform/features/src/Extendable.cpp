/*
 * Keeps the extensions of an object as component features in one list attribute of that object, so
 * the class holds no state of its own. An extension is known by its start-up: the identifier is
 * resolved to a start-up, and the list is searched for a feature made from it. Adding goes through
 * the same search, which is why an identifier gets one extension at most.
 */
#include <VYXIXebExtendable.h>
#include <VYXXebSUHandler.h>

namespace {

constexpr const char* kExtensions = "_Extensions";

class Extendable final : public VYXIXebExtendable {
  VYX_CLASS(Extendable, VYXIXebExtendable)
 public:
  HRESULT AddExtension(const VYXUnicodeString& identifier) override {
    if (Find(identifier)) return S_FALSE;
    const VYXISpecObject_var feature(this);
    VYXISpecObject_var extension;
    VYX_PROPAGATE(VYXXebSUHandler(identifier.Utf8()).Instantiate(extension, feature->GetFeatContainer()));
    // The attribute is made when it is missing; without a position, a feature set in a list is
    // appended.
    return feature->SetSpecObject(feature->EnsureAttribute(kExtensions, VYXAttrKind::List, VYXAttrKind::Component),
                                  extension);
  }

  HRESULT GetExtension(const VYXUnicodeString& identifier, const IID& iid, void** extension) const override {
    return VYXQueryInto(Find(identifier), iid, extension);
  }

  VYXListValVYXBaseUnknown_var ListExtensions(const IID& iid) const override {
    VYXListValVYXBaseUnknown_var answering;
    for (const VYXISpecObject_var& extension : All()) {
      if (VYXAnswers(extension, iid)) answering.Append(extension);
    }
    return answering;
  }

 private:
  VYXListValVYXISpecObject_var All() const {
    const VYXISpecObject_var feature(this);
    return feature->GetSpecObjects(feature->GetAttrKey(kExtensions));
  }

  VYXISpecObject_var Find(const VYXUnicodeString& identifier) const {
    VYXISpecObject_var startUp;
    if (FAILED(VYXXebSUHandler(identifier.Utf8()).RetrieveSU(startUp))) return nullptr;
    for (const VYXISpecObject_var& extension : All()) {
      if (extension->GetStartUp() == startUp) return extension;
    }
    return nullptr;
  }
};

VYX_CODE_EXTENSION(Extendable, "VYXSpecObject");

}  // namespace

VYX_BIND_BOA(VYXIXebExtendable, Extendable);
