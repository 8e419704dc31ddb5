#include <VYXFormatText.h>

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
  Writer(const Document& document, const VYXSink& sink, const FeaturesByContainer& features)
      : document_(document), sink_(sink), listed_(features) {
    // Each container comes after the one that holds it.
    for (const VYXIContainer_var& listed : document.ListContainers()) {
      const Container* container = Container::From(listed);
      if (VYXISessionContent_var(listed) || IsOfSession(container->Parent())) sessionContainers_.push_back(container);
    }
  }

  void Write(const VYXListValVYXUnicodeString& flags) && {
    output_ = kFileBeginning;
    output_ += std::to_string(kFormatVersion) + '"';
    // The beginning opens the root element already: of its printed start tag, only what follows the name is kept.
    const std::size_t startTag = output_.size();
    SetText(batch_.append_child("document"), "type", document_.IsA());
    PrintStartTag();
    output_.erase(startTag, std::string_view("<document").size());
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
    if (IsOfSession(&container)) return;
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

    // A reference that the file does not keep is passed over, to the nearest feature of the chain that it keeps, or
    // to the start-up.
    const Feature* kept = feature.Reference();
    while (!kept->IsStartUp() && !IsHere(*kept)) kept = kept->Reference();
    if (!kept->IsStartUp()) node.append_attribute("of") = kept->Serial();
    if (kept == feature.Reference()) {
      for (const Attribute& attribute : feature.OwnAttributes()) WriteAttribute(node, feature, attribute);
      return;
    }
    // What it reads through those passed over becomes its own. An opened feature has its own attributes in the order
    // of the file, after any that its creation gives it, which come first in memory too. So its own attributes that
    // the kept feature has come first, in their order; the others come in the order in which the feature lists them,
    // as the opened feature lists them then.
    for (const Attribute& attribute : feature.OwnAttributes()) {
      if (kept->HasAttribute(attribute.key)) WriteRead(node, feature, *kept, attribute.key);
    }
    for (const VYXAttrKey key : feature.ListAttrKeys()) {
      if (feature.FindOwnAttribute(key) == nullptr || !kept->HasAttribute(key)) WriteRead(node, feature, *kept, key);
    }
  }

  /// Writes what the feature reads of the attribute as its own or through the references below `kept`, where the
  /// opened feature would not read it through `kept`.
  void WriteRead(pugi::xml_node node, const Feature& feature, const Feature& kept, VYXAttrKey key) {
    const Attribute* read = ReadBelow(feature, kept, key);
    if (read == nullptr) return;
    const bool own = read == feature.FindOwnAttribute(key);
    if (IsValued(*read) && !own && key->HoldsComponents()) {
      // A component is saved with its father alone, which is passed over too.
      const Value none = key->IsList() ? Value(Features()) : Value(static_cast<Feature*>(nullptr));
      WriteAttribute(node, feature, {key, none});
    } else if (IsValued(*read) || own || !kept.HasAttribute(key)) {
      WriteAttribute(node, feature, *read);
    }
  }

  /// What the feature reads of that attribute, as its own or through the references below `kept`: the first of them
  /// that gives it a value, else the nearest that has it without; null when none has it.
  static const Attribute* ReadBelow(const Feature& feature, const Feature& kept, VYXAttrKey key) {
    const Attribute* unvalued = nullptr;
    for (const Feature* level = &feature; level != &kept; level = level->Reference()) {
      const Attribute* own = level->FindOwnAttribute(key);
      if (own != nullptr && IsValued(*own)) return own;
      if (unvalued == nullptr) unvalued = own;
    }
    return unvalued;
  }

  static bool IsValued(const Attribute& attribute) { return !std::holds_alternative<std::monostate>(attribute.value); }

  void WriteAttribute(pugi::xml_node parent, const Feature& feature, const Attribute& attribute) {
    const auto& [key, value] = attribute;
    const bool declared = feature.StartUp().HasAttribute(key);
    const bool valued = IsValued(attribute);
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

  /// Whether the feature is saved with the document.
  bool IsHere(const Feature& feature) const {
    return feature.GetDocument() == &document_ && (sessionContainers_.empty() || !IsOfSession(feature.GetContainer()));
  }

  /// Whether what the container holds lasts for the session alone. Such containers are few.
  bool IsOfSession(const Container* container) const {
    return std::ranges::find(sessionContainers_, container) != sessionContainers_.end();
  }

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
  /// The shortest text that reads back as exactly that number; a NaN keeps its bits.
  template <class Number>
  requires std::is_arithmetic_v<Number>
  void Spell(Number number) {
    std::array<char, 32> digits;
    if (!text_.empty()) text_ += ' ';
    if constexpr (std::is_floating_point_v<Number>) {
      if (const std::string nan = SpellNaNWithBits(number); !nan.empty()) {
        text_ += nan;
        return;
      }
    }
    text_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
  }

  /// A file is well-formed XML 1.0 in UTF-8, which cannot carry every text: a zero character is written "\0", and
  /// each byte of what is not a character of XML (the other control characters but tab, line feed and carriage return,
  /// U+FFFE, U+FFFF, and what is not well-formed UTF-8) is written "\x" and two hexadecimal digits. So a backslash is
  /// doubled.
  static void SetText(pugi::xml_node node, const char* name, std::string_view text) {
    std::string escaped;
    if (std::ranges::any_of(text, [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c < 0; })) {
      for (std::string_view rest = text; !rest.empty();) {
        const std::size_t size = std::max<std::size_t>(VYXUtf8CharacterSize(rest), 1);
        const std::string_view character = rest.substr(0, size);
        rest.remove_prefix(size);
        if (character == "\\") {
          escaped += "\\\\";
        } else if (character.front() == '\0') {
          escaped += "\\0";
        } else if (IsXmlCharacter(character)) {
          escaped += character;
        } else {
          for (const char byte : character) escaped += VYXFormatText("\\x%02x", static_cast<unsigned char>(byte));
        }
      }
      text = escaped;
    }
    node.append_attribute(name).set_value(text.empty() ? "" : text.data(), text.size());
  }

  const Document& document_;
  const VYXSink& sink_;
  const FeaturesByContainer& listed_;
  std::vector<const Container*> sessionContainers_;  ///< With all that lie in them.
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
