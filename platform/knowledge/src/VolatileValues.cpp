/*
 * Implements parameters that are given their value at creation, and the factory that makes them.
 * Volatile holds the name, kind and format, and derives the boolean and integer readings from
 * AsReal, which Scalar and List supply along with AsString. A Scalar keeps a number and a text
 * side by side, both chosen by the factory, while a List grows through AddItem. The Valuate
 * overloads answer E_FAIL, so a value cannot be replaced later.
 */
#include <VYXParmDictionary.h>

namespace {

using Kind = VYXIValue::Kind;

/// What all volatile parameters have in common.
template <class Interface>
class Volatile : public Interface {
 public:
  Volatile(VYXUnicodeString name, Kind kind) : name_(std::move(name)), kind_(kind) {}

  Kind GetKind() const override { return kind_; }
  // The call needs `this->` because AsReal comes from a base that depends on the template
  // parameter, where an unqualified name is not looked up.
  bool AsBoolean() const override { return this->AsReal() != 0; }
  int AsInteger() const override {
    const double real = this->AsReal();
    // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2. The range is tested first
    // because casting a double that an int cannot hold is undefined; NaN fails the comparison and
    // gives 0 as well.
    return std::abs(real) <= std::numeric_limits<int>::max() ? static_cast<int>(real) : 0;
  }

  VYXUnicodeString Name() const override { return name_; }
  VYXIValue_var Value() const override { return this; }
  HRESULT Valuate(double) override { return E_FAIL; }
  HRESULT Valuate(int) override { return E_FAIL; }
  HRESULT Valuate(const VYXUnicodeString&) override { return E_FAIL; }
  VYXUnicodeString Show() const override { return format_ ? format_->Show(this) : this->AsString(); }
  void SetFormat(const VYXIParmFormat_var& format) override { format_ = format; }
  VYXIParmFormat_var GetFormat() const override { return format_; }

 private:
  VYXUnicodeString name_;
  Kind kind_;
  VYXIParmFormat_var format_;
};

class Scalar final : public Volatile<VYXIHuxParm> {
 public:
  Scalar(const VYXUnicodeString& name, Kind kind, double number, VYXUnicodeString text)
      : Volatile(name, kind), number_(number), text_(std::move(text)) {}

  double AsReal() const override { return number_; }
  VYXUnicodeString AsString() const override { return text_; }

 private:
  double number_;
  VYXUnicodeString text_;
};

class List final : public Volatile<VYXIList> {
 public:
  explicit List(const VYXUnicodeString& name) : Volatile(name, Kind::List) {}

  // The number of items stands for the list, so AsBoolean is true once it has an item.
  double AsReal() const override { return items_.Size(); }
  VYXUnicodeString AsString() const override {
    VYXUnicodeString text;
    // Items are joined through Show, so the format of each one counts. A nested list brings its
    // own parentheses: 1 followed by a list of 2 and 3 gives (1, (2, 3)).
    for (const VYXIHuxParm_var& item : items_) text += (text.IsEmpty() ? "" : ", ") + item->Show();
    return "(" + text + ")";
  }
  HRESULT AddItem(int position, const VYXIHuxParm_var& item) override {
    // Positions count from 1, and 0 means the end. In a list of three items, 0 and 4 both append,
    // 1 puts the item first and 5 is refused.
    if (!item || position < 0 || position > items_.Size() + 1) return E_INVALIDARG;
    items_.InsertAt(position != 0 ? position : items_.Size() + 1, item);
    return S_OK;
  }
  const VYXList<VYXIHuxParm_var>& GetItems() const override { return items_; }

 private:
  VYXList<VYXIHuxParm_var> items_;
};

class VolatileFactory final : public VYXIVolatileFactory {
 public:
  VYXIHuxParm_var CreateBoolean(const VYXUnicodeString& name, VYXHux::Boolean value) override {
    return VYXMake<Scalar>(name, Kind::Boolean, value, value == VYXHux::True ? "true" : "false");
  }
  VYXIHuxParm_var CreateInteger(const VYXUnicodeString& name, int value) override {
    return VYXMake<Scalar>(name, Kind::Integer, value, std::to_string(value));
  }
  VYXIHuxParm_var CreateReal(const VYXUnicodeString& name, double value) override {
    return VYXMake<Scalar>(name, Kind::Real, value, VYXFormatText("%g", value));
  }
  VYXIHuxParm_var CreateString(const VYXUnicodeString& name, const VYXUnicodeString& value) override {
    // The number is 0 whatever the text says: a string 12 still reads as 0 through AsReal and as
    // false through AsBoolean.
    return VYXMake<Scalar>(name, Kind::String, 0, value);
  }
  VYXIHuxParm_var CreateEnumere(const VYXUnicodeString& name, const VYXIEnumere_var& type, int value) override {
    // A null type, or a value for which the type has no label, yields null instead of a parameter.
    const VYXUnicodeString label = type ? type->GetLabel(value) : "";
    return label.IsEmpty() ? nullptr : VYXMake<Scalar>(name, Kind::Enumeration, value, label);
  }
  VYXIList_var CreateList(const VYXUnicodeString& name) override { return VYXMake<List>(name); }
};

}  // namespace

VYXIVolatileFactory_var VYXParmDictionary::GetVolatileFactory() { return VYXMake<VolatileFactory>(); }
