/*
 * Records on one feature which components use one set. The set is kept as its name and type
 * strings, not as a reference, so any run-time object of the same set matches the item.
 * InitAssocItem fills a new feature; after that, components come and go through the list
 * attribute.
 */
#include <VYXIDftStdPropsAssocItem.h>

class VYXExtIDftStdPropsAssocItem final : public VYXIDftStdPropsAssocItem {
  VYX_CLASS(VYXExtIDftStdPropsAssocItem, VYXIDftStdPropsAssocItem)
 public:
  HRESULT InitAssocItem(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) override {
    VYX_REQUIRE_POINTER(set);
    VYX_REQUIRE_POINTER(component);
    DftStdPropsDescr description;
    VYX_REQUIRE_OK(set->GetDescr(description));
    VYX_REQUIRE_OK(Feature()->SetString(Key(kName), description.name));
    VYX_REQUIRE_OK(Feature()->SetString(Key(kType), description.type));
    // A new item gets its first component here, because the container's manager refuses an empty
    // one.
    VYX_REQUIRE_OK(AddComponent(component));
    return S_OK;
  }

  HRESULT AddComponent(VYXISpecObject* component) override {
    VYX_REQUIRE_POINTER(component);
    // The attribute is a list, so this adds to the components already there instead of replacing
    // them.
    VYX_REQUIRE_OK(Feature()->SetSpecObject(Key(kComponents), component));
    return S_OK;
  }

  HRESULT RemoveComponent(VYXISpecObject* component) override {
    VYX_REQUIRE_POINTER(component);
    const VYXAttrKey key = Key(kComponents);
    VYX_REQUIRE_OK(Feature()->RemovePosition(key, Feature()->LocateSpecObject(key, component)));
    return S_OK;
  }

  VYXListValVYXISpecObject_var ListComponents() override { return Feature()->GetSpecObjects(Key(kComponents)); }

  // Compares the type only, so it also finds a component held for another set of that type. For an
  // item of type T and name A that holds the component, a set of type T and name B gives true here
  // but false from IsItemOf.
  bool HoldsComponentOfType(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) override {
    VYX_REQUIRE_POINTER(set, false);
    VYX_REQUIRE_POINTER(component, false);
    DftStdPropsDescr description;
    VYX_REQUIRE_OK(set->GetDescr(description), false);
    // LocateSpecObject gives 0 for a component that is not in the list.
    return description.type == GetOwnDescription().type &&
           Feature()->LocateSpecObject(Key(kComponents), component) != 0;
  }

  bool IsItemOf(VYXIDftStdPropertiesBase* set) override {
    VYX_REQUIRE_POINTER(set, false);
    DftStdPropsDescr description;
    VYX_REQUIRE_OK(set->GetDescr(description), false);
    return description == GetOwnDescription();
  }

  bool IsEmpty() override { return Feature()->GetListSize(Key(kComponents)) == 0; }

 private:
  static constexpr const char* kName = "StdPropsName";
  static constexpr const char* kType = "StdPropsType";
  static constexpr const char* kComponents = "AssocComponents";

  VYXISpecObject_var Feature() const { return this; }

  /// Null, after a failed check, when the feature lacks the attribute.
  VYXAttrKey Key(const char* attribute) const {
    const VYXAttrKey key = Feature()->GetAttrKey(attribute);
    VYX_CHECK_POINTER(key);
    return key;
  }

  DftStdPropsDescr GetOwnDescription() const {
    // Type comes before name, as wherever a DftStdPropsDescr is built from a list.
    return {Feature()->GetString(Key(kType)), Feature()->GetString(Key(kName))};
  }
};

VYX_DATA_EXTENSION(VYXExtIDftStdPropsAssocItem, "StdPropsAssociation");
VYX_BIND_BOA(VYXIDftStdPropsAssocItem, VYXExtIDftStdPropsAssocItem);
