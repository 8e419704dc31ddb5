// Parameters that are features.

#include <VYXHuxValueServices.h>
#include <VYXIHuxParmFactory.h>

#include <numbers>

#include "documents/src/Container.h"
#include "features/src/Feature.h"

namespace platform {

namespace {

constexpr const char* kCatalog = "Knowledge.feat";
// The two keys share a name and differ in kind. A start-up declares or inherits at most one of
// them, and IsText relies on that to tell texts from numbers.
const VYXAttrKey kReal = VYXISpecAttrKey::Intern("Value", VYXAttrKind::Double);
const VYXAttrKey kText = VYXISpecAttrKey::Intern("Value", VYXAttrKind::String);

const VYXStartUpRegistration kStartUps[] = {
    {{kCatalog, "Literal"}},       {{kCatalog, "Real", "Literal", {{kReal}}}},   {{kCatalog, "Length", "Real"}},
    {{kCatalog, "Angle", "Real"}}, {{kCatalog, "String", "Literal", {{kText}}}},
};

// Found together on the first call of Get and kept from then on. PrepareStartUps and
// ForceDictionaryInit serve to bring that call forward.
struct StartUps {
  static const StartUps& Get() {
    static const StartUps startUps;
    return startUps;
  }

  Feature& real = *Feature::FindStartUp("Real");
  Feature& length = *Feature::FindStartUp("Length");
  Feature& angle = *Feature::FindStartUp("Angle");
  Feature& string = *Feature::FindStartUp("String");
};

struct Unit {
  const char* symbol;
  const Feature* magnitude;
  double factor;  ///< To millimetres or radians.
};

/// The first unit of each magnitude is the one that is shown.
const std::vector<Unit>& Units() {
  const StartUps& types = StartUps::Get();
  static const std::vector<Unit> units = {
      {"mm", &types.length, 1},
      {"cm", &types.length, 10},
      {"m", &types.length, 1e3},
      {"in", &types.length, 25.4},
      {"deg", &types.angle, std::numbers::pi / 180},
      {"rad", &types.angle, 1},
  };
  return units;
}

// A symbol counts only when the text before it reads as a number; otherwise the next unit of the
// magnitude is tried. For a Length, 2.5cm passes over mm, matches cm and gives 25.
std::optional<double> ReadQuantity(const std::string& text, const Feature& magnitude) {
  for (const auto& [symbol, of, factor] : Units()) {
    if (of != &magnitude || !text.ends_with(symbol)) continue;
    const auto number = VYXUnicodeString(text.substr(0, text.size() - std::string_view(symbol).size())).ToReal();
    if (number) return *number * factor;
  }
  // A bare number is taken as millimetres or radians. For an Angle, 90 therefore means 90 radians,
  // although angles are shown in degrees. A Real has no units and always ends up here.
  return VYXUnicodeString(text).ToReal();
}

}  // namespace

/// What a parameter holds for the session only. Few have one.
class LiteralSession final : public VYXBaseUnknown {
  VYX_CLASS(LiteralSession, VYXBaseUnknown)
 public:
  static VYXHandle<LiteralSession> Of(const VYXBaseUnknown& parameter) {
    return VYXHandle<LiteralSession>::Adopt(VYXDictionary::Serve<LiteralSession>(parameter.GetImpl()));
  }

  VYXIParmFormat_var format;
};

VYX_DATA_EXTENSION(LiteralSession, "Literal");

class Literal final : public VYXIHuxParm {
  VYX_CLASS(Literal, VYXIHuxParm)
 public:
  Kind GetKind() const override { return IsText() ? Kind::String : Kind::Real; }
  bool AsBoolean() const override { return AsReal() != 0; }
  // Cuts off the fraction: 2.9 gives 2 and -2.9 gives -2. NaN and magnitudes from 2147483647 up
  // fail the comparison and give 0, since converting a number that does not fit an int is
  // undefined.
  int AsInteger() const override { return std::abs(AsReal()) < std::numeric_limits<int>::max() ? int(AsReal()) : 0; }
  double AsReal() const override { return Self().GetDouble(kReal); }
  VYXUnicodeString AsString() const override;

  VYXUnicodeString Name() const override { return Self().GetName(); }
  // The parameter serves as its own value object, so a caller sees later changes through it. Null
  // means that it was not valuated yet.
  VYXIValue_var Value() const override { return Self().IsValuated(IsText() ? kText : kReal) ? this : nullptr; }
  HRESULT Valuate(double value) override { return Store(kReal, value); }
  HRESULT Valuate(int value) override { return Store(kReal, static_cast<double>(value)); }
  HRESULT Valuate(const VYXUnicodeString& text) override;

  VYXUnicodeString Show() const override {
    const VYXIParmFormat_var format = GetFormat();
    // The format receives the parameter itself, so it must build its text from AsString or AsReal.
    // Calling Show on the parameter would lead straight back here.
    return format ? format->Show(this) : AsString();
  }
  void SetFormat(const VYXIParmFormat_var& format) override { LiteralSession::Of(*this)->format = format; }
  VYXIParmFormat_var GetFormat() const override { return LiteralSession::Of(*this)->format; }

 private:
  Feature& Self() const { return *Feature::From(this); }
  // Asks the start-up and not the stored value, so the kind is known before the parameter has a
  // value.
  bool IsText() const { return Self().StartUp().HasAttribute(kText); }
  HRESULT Store(VYXAttrKey key, platform::Value value);
};

VYX_CODE_EXTENSION(Literal, "Literal");
VYX_BIND_BOA(VYXIHuxParm, Literal);
VYX_BIND_BOA(VYXIValue, Literal);

VYXUnicodeString Literal::AsString() const {
  if (IsText()) return Self().GetString(kText);
  // Finds the first unit of the magnitude, so the order in Units matters: a Length of 10 gives
  // 10mm, not 1cm. A Real has no unit and gives the bare number. As %g keeps six significant
  // digits, 1234.567 comes out as 1234.57mm, and reading the text back can lose precision.
  const auto unit = std::ranges::find(Units(), &Self().StartUp(), &Unit::magnitude);
  if (unit == Units().end()) return VYXFormatText("%g", AsReal());
  return VYXFormatText("%g%s", AsReal() / unit->factor, unit->symbol);
}

HRESULT Literal::Valuate(const VYXUnicodeString& text) {
  if (IsText()) return Store(kText, text);
  const std::optional<double> value = ReadQuantity(text.Strip().Utf8(), Self().StartUp());
  return value ? Store(kReal, *value) : E_FAIL;
}

HRESULT Literal::Store(VYXAttrKey key, platform::Value value) {
  Feature& self = Self();
  const platform::Value* former = self.Find(key);
  if (former == nullptr) return E_FAIL;
  // An equal value notifies nobody, which also lets a chain of formulas come to rest once its
  // results no longer change.
  if (*former == value) return S_OK;
  VYX_PROPAGATE(self.Assign(key, std::move(value)));

  // A listener may change who holds the parameter.
  std::vector<std::pair<VYXIParmListener_var, VYXAttrKey>> listeners;
  const auto consider = [&](Feature* holder, VYXAttrKey heldAs) {
    if (VYXIParmListener_var listener(holder); listener) listeners.emplace_back(std::move(listener), heldAs);
  };
  // Each holder is told the key under which it holds the parameter; a formula needs it to tell an
  // input from its output. The father is asked as well as those that point here.
  for (const auto& [holder, heldAs] : self.Pointers()) consider(holder, heldAs);
  consider(self.Father(), self.FatherKey());
  for (const auto& [listener, heldAs] : listeners) {
    // Asked right before the call and not while collecting, since an earlier listener may have
    // changed things for a later one.
    if (!listener->IsNull()) listener->OnParameterChanged(this, heldAs);
  }
  return S_OK;
}

class LiteralFactory final : public VYXIHuxParmFactory {
  VYX_CLASS(LiteralFactory, VYXIHuxParmFactory)
 public:
  VYXIHuxParm_var CreateReal(const VYXUnicodeString& name, double value) override {
    return Create(StartUps::Get().real, name, kReal, value);
  }
  VYXIHuxParm_var CreateLength(const VYXUnicodeString& name, double millimetres) override {
    return Create(StartUps::Get().length, name, kReal, millimetres);
  }
  VYXIHuxParm_var CreateAngle(const VYXUnicodeString& name, double radians) override {
    return Create(StartUps::Get().angle, name, kReal, radians);
  }
  VYXIHuxParm_var CreateString(const VYXUnicodeString& name, const VYXUnicodeString& value) override {
    return Create(StartUps::Get().string, name, kText, value);
  }
  void PrepareStartUps() override { StartUps::Get(); }

 private:
  VYXIHuxParm_var Create(Feature& startUp, const VYXUnicodeString& name, VYXAttrKey key, Value value) {
    // The new parameter goes into the container that this factory extends. Its first value is
    // assigned directly and not through Store, so no listener is called from here.
    const FeaturePtr parameter = Feature::Create(startUp, static_cast<Container&>(*GetImpl()), name);
    if (parameter) parameter->Assign(key, std::move(value));
    return parameter;
  }
};

VYX_CODE_EXTENSION(LiteralFactory, "VYXContainer");
VYX_BIND_BOA(VYXIHuxParmFactory, LiteralFactory);

}  // namespace platform

// Building the table of units also looks up the start-ups.
void VYXHuxValueServices::ForceDictionaryInit() { platform::Units(); }
