#include <charconv>
#include <pugixml.hpp>

#include "documents/src/DocumentFile.h"
#include "documents/src/DocumentFormat.h"
#include "features/src/Feature.h"

namespace platform {

namespace {

/// Writes one container after the other, and their features a batch at a time, so that the whole document is never
/// in memory, neither as a tree nor as a text.
class Writer final : pugi::xml_writer {
 public:
  Writer(const Document& document, const VYXSink& sink, const FeaturesByContainer& listed)
      : document_(document), sink_(sink), listed_(listed) {}

  void Write(const VYXListValVYXUnicodeString& flags) && {
    output_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    pugi::xml_node root = batch_.append_child("document");
    root.append_attribute("format") = kFormatVersion;
    SetText(root, "type", document_.IsA());
    PrintStartTag();
    for (const VYXUnicodeString& flag : flags) SetText(batch_.append_child("flag"), "name", flag.Utf8());
    WriteContent(*document_.Compound());
    sink_(output_ += "</document>\n");
  }

 private:
  static constexpr int kBatchSize = 64;
  static constexpr std::size_t kPieceSize = 256 * 1024;

  void write(const void* data, std::size_t size) override { output_.append(static_cast<const char*>(data), size); }

  void PrintBatch() {
    batch_.print(*this, " ");
    batch_.reset();
    if (output_.size() < kPieceSize) return;
    sink_(output_);
    output_.clear();
  }

  /// Prints the batch's only element, and leaves it open.
  void PrintStartTag() {
    batch_.print(*this, "", pugi::format_raw);
    batch_.reset();
    output_.replace(output_.size() - 2, 2, ">\n");
  }

  void WriteContent(const Container& container) {
    const auto listed = listed_.find(&container);
    const std::vector<Feature*> unlisted = listed == listed_.end() ? container.AllFeatures() : std::vector<Feature*>();
    int batched = 0;
    for (const Feature* feature : listed == listed_.end() ? unlisted : listed->second) {
      WriteFeature(*feature);
      if (++batched % kBatchSize == 0) PrintBatch();
    }
    PrintBatch();

    for (const VYXHandle<Container>& subContainer : container.SubContainers()) {
      pugi::xml_node node = batch_.append_child("container");
      node.append_attribute("id") = subContainer->Serial();
      SetText(node, "type", subContainer->IsA());
      SetText(node, "super", subContainer->SuperType());
      SetText(node, "name", subContainer->UserId().Utf8());
      PrintStartTag();
      WriteContent(*subContainer);
      output_ += "</container>\n";
    }
  }

  void WriteFeature(const Feature& feature) {
    pugi::xml_node node = batch_.append_child("f");
    node.append_attribute("id") = feature.Serial();
    node.append_attribute("type") = feature.GetType();
    if (!feature.GivenName().IsEmpty()) SetText(node, "name", feature.GivenName().Utf8());

    const Feature& reference = *feature.Reference();
    if (IsHere(reference)) node.append_attribute("of") = reference.Serial();
    const auto inherited = IsHere(reference) ? std::vector<Attribute>() : feature.InheritedAttributes();
    for (const Attribute& attribute : feature.OwnAttributes()) {
      if (std::ranges::count(inherited, attribute.key, &Attribute::key) == 0) WriteAttribute(node, feature, attribute);
    }
    for (const Attribute& attribute : inherited) WriteAttribute(node, feature, attribute);
  }

  void WriteAttribute(pugi::xml_node parent, const Feature& feature, const Attribute& attribute) {
    const auto& [key, value] = attribute;
    const bool declared = feature.StartUp().HasAttribute(key);
    const bool valued = !std::holds_alternative<std::monostate>(value);
    if (declared && !valued) return;

    pugi::xml_node node = parent.append_child("a");
    SetText(node, "n", key->GetName().Utf8());
    if (!declared) {
      const auto names = [&](const KindName& k) {
        return k.kind == key->GetKind() && k.itemKind == key->GetItemKind();
      };
      node.append_attribute("kind") = std::ranges::find_if(kKindNames, names)->name;
    }
    if (!valued) return;
    text_.clear();
    std::visit([this](const auto& content) { Spell(content); }, value);
    SetText(node, "v", text_);
  }

  bool IsHere(const Feature& feature) const { return feature.GetDocument() == &document_; }

  void Spell(std::monostate) {}
  void Spell(bool value) { text_ += value ? '1' : '0'; }
  void Spell(const VYXUnicodeString& value) { text_ += value.Utf8(); }
  void Spell(const Feature* feature) {
    if (feature != nullptr && IsHere(*feature)) Spell(feature->Serial());
  }
  template <class Item>
  void Spell(const std::vector<Item>& items) {
    for (const Item& item : items) Spell(item);
  }
  /// The shortest text that reads back as exactly that number.
  template <class Number>
  requires std::is_arithmetic_v<Number>
  void Spell(Number number) {
    std::array<char, 32> digits;
    if (!text_.empty()) text_ += ' ';
    text_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
  }

  /// XML cannot carry a zero character: it is written "\0", and so a backslash is doubled.
  static void SetText(pugi::xml_node node, const char* name, std::string_view text) {
    std::string escaped;
    if (std::ranges::any_of(text, [](char c) { return c == '\\' || c == '\0'; })) {
      for (const char c : text) escaped += c == '\\' ? "\\\\" : c == '\0' ? "\\0" : std::string(1, c);
      text = escaped;
    }
    node.append_attribute(name).set_value(text.empty() ? "" : text.data(), text.size());
  }

  const Document& document_;
  const VYXSink& sink_;
  const FeaturesByContainer& listed_;
  pugi::xml_document batch_;
  std::string output_;
  std::string text_;
};

}  // namespace

void WriteDocument(const Document& document, const VYXListValVYXUnicodeString& flags, const VYXSink& sink,
                   const FeaturesByContainer& listed) {
  Writer(document, sink, listed).Write(flags);
}

}  // namespace platform
