#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "documents/src/DocumentFile.h"
#include "documents/src/DocumentFormat.h"
#include "features/src/Feature.h"

namespace platform {

namespace {

/// Leaves numbers for the features that are created after the open.
constexpr unsigned kMaximumId = 1U << 31;
/// Of a text from the file that an error quotes.
constexpr std::size_t kQuotedLength = 40;

bool Is(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

class Reader {
 public:
  explicit Reader(std::string content) : content_(std::move(content)) {}

  VYXHandle<Document> Read() {
    CheckCharacterReferences();
    const pugi::xml_parse_result parsed =
        xml_.load_buffer_inplace(content_.data(), content_.size(), pugi::parse_escapes, pugi::encoding_utf8);
    if (!parsed) throw FileFault(VYXFormatText("%s at byte %d", parsed.description(), parsed.offset));

    const pugi::xml_node root = xml_.document_element();
    if (!Is(root, "document") || root.next_sibling()) Fail(root, "not a document");
    const auto version = Parse<unsigned>(root, root.attribute("format").value());
    if (version != kFormatVersion) {
      Fail(root, VYXFormatText("format version %d, where this release reads version %d", version, kFormatVersion));
    }
    const std::string type = HolderType(root, "type");
    if (type.empty() || type == VYXDocument::kClipboardType) Fail(root, "no valid document type");

    document_ = VYXMake<Document>(type);
    document_->unjournaled = true;
    VYXScopeExit closeUnlessRead([this] {
      if (document_) document_->Close();
    });
    ReadContent(root, *document_->Compound(), 0);

    // Links may lead forward, so they wait until every feature is there.
    SortMembers();
    for (const Member& member : members_) ReadReference(member);
    for (const Member& member : members_) ReadAttributes(member);
    for (const Member& member : members_) CheckDepth(member);
    for (const Member& member : members_) CheckRule(member);
    return std::move(document_);
  }

 private:
  struct Member {
    unsigned id;
    Feature* feature;  ///< Null for a container.
    pugi::xml_node node;
  };

  [[noreturn]] static void Fail(pugi::xml_node node, const std::string& fault) {
    throw FileFault(VYXFormatText("%s, in the element at byte %d", fault, node.offset_debug()));
  }

  static std::string Quote(std::string_view text) { return '"' + VYXPrintable(text, kQuotedLength) + '"'; }

  /// XML has no character 0, nor any for the surrogates or beyond U+10FFFF, but the parser would put a reference to
  /// one into its value, where a zero would cut it short. The writer writes none.
  void CheckCharacterReferences() const {
    constexpr std::uint64_t kBeyondCharacters = 0x110000;
    for (std::size_t at = 0; (at = content_.find("&#", at)) != std::string::npos; at += 2) {
      const bool hexadecimal = content_[at + 2] == 'x';
      const std::size_t digits = at + 2 + (hexadecimal ? 1 : 0);
      std::size_t end = digits;
      std::uint64_t code = 0;
      for (int digit = 0; end < content_.size() && (digit = DigitValue(content_[end], hexadecimal)) >= 0; ++end) {
        code = std::min(code * (hexadecimal ? 16 : 10) + digit, kBeyondCharacters);
      }
      const bool isCharacter = code != 0 && (code < 0xD800 || code > 0xDFFF) && code < kBeyondCharacters;
      if (end > digits && end < content_.size() && content_[end] == ';' && !isCharacter) {
        throw FileFault(VYXFormatText("%s stands for no character, at byte %d",
                                      Quote(std::string_view(content_).substr(at, end + 1 - at)), at));
      }
    }
  }

  /// -1 for a character that is no digit.
  static int DigitValue(char c, bool hexadecimal) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return hexadecimal && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
  }

  template <class Number>
  static Number Parse(pugi::xml_node node, std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
      Fail(node, VYXFormatText("%s is not a valid number", Quote(text)));
    }
    return number;
  }

  /// A text as the writer escapes it: a backslash is doubled, and the zero character is "\0". One pass, which copies
  /// what lies between escapes, and the backslashes of a run, a block at a time.
  static std::string Text(pugi::xml_node node, const char* attribute) {
    const std::string_view escaped = node.attribute(attribute).value();
    std::string text(escaped.size(), '\0');
    char* out = text.data();
    for (const char* in = escaped.data(), *end = in + escaped.size(); in != end;) {
      const char* run = std::find(in, end, '\\');
      out = std::copy(in, run, out);
      in = EndOfBackslashes(run, end);
      const std::size_t count = in - run;
      out = std::fill_n(out, count / 2, '\\');
      if (count % 2 == 0) continue;
      if (in == end || *in != '0') {
        Fail(node, VYXFormatText("%s holds a backslash that is not followed by another or by 0", Quote(escaped)));
      }
      *out++ = '\0';
      ++in;
    }
    text.resize(out - text.data());
    return text;
  }

  /// Where the run of backslashes that starts there ends, read eight bytes at a time.
  static const char* EndOfBackslashes(const char* in, const char* end) {
    constexpr std::uint64_t kEightBackslashes = 0x5c5c'5c5c'5c5c'5c5c;
    for (std::uint64_t eight = 0; end - in >= 8; in += 8) {
      std::memcpy(&eight, in, 8);
      if (eight != kEightBackslashes) break;
    }
    return std::find_if(in, end, [](char c) { return c != '\\'; });
  }

  /// The late type of a document or a container. Extensions are bound by name, and those of one kind of object must
  /// not be given another.
  std::string HolderType(pugi::xml_node node, const char* attribute) const {
    const std::string type = Text(node, attribute);
    if (Document::IsTypeOfAnotherKind(type, document_)) {
      Fail(node, VYXFormatText("%s is the type of another kind of object", Quote(type)));
    }
    return type;
  }

  /// The identifier of a member, which is above that of the one before it.
  static unsigned NextId(pugi::xml_node node, unsigned& last) {
    const auto id = Parse<unsigned>(node, node.attribute("id").value());
    if (id <= last || id > kMaximumId) Fail(node, VYXFormatText("identifier %d is out of order", id));
    return last = id;
  }

  void ReadContent(pugi::xml_node parent, Container& container, int depth) {
    if (depth > kMaximumDepth) Fail(parent, "containers are nested too deeply");
    unsigned lastFeature = 0;
    unsigned lastContainer = 0;
    for (const pugi::xml_node node : parent.children()) {
      if (Is(node, "f")) {
        const char* type = node.attribute("type").value();
        Feature* startUp = Feature::FindStartUp(type);
        if (startUp == nullptr) Fail(node, VYXFormatText("no catalog has the feature type %s", Quote(type)));
        const unsigned id = NextId(node, lastFeature);
        members_.push_back({id, Feature::Create(*startUp, container, Text(node, "name"), id), node});
      } else if (Is(node, "container")) {
        const unsigned id = NextId(node, lastContainer);
        const VYXHandle<Container> subContainer =
            container.RestoreSubContainer(HolderType(node, "type"), HolderType(node, "super"), Text(node, "name"), id);
        if (!subContainer) Fail(node, "a container has no type");
        members_.push_back({id, nullptr, node});
        ReadContent(node, *subContainer, depth + 1);
      } else if (Is(node, "flag") && depth == 0) {
        document_->storedFlags.Append(Text(node, "name"));
      } else {
        Fail(node, "unexpected content");
      }
    }
  }

  void SortMembers() {
    std::ranges::stable_sort(members_, {}, &Member::id);
    const auto twice = std::ranges::adjacent_find(members_, {}, &Member::id);
    if (twice != members_.end()) Fail(twice[1].node, VYXFormatText("identifier %d is used twice", twice->id));
  }

  Feature& Resolve(pugi::xml_node node, std::string_view text) const {
    const auto id = Parse<unsigned>(node, text);
    // Identifiers are distinct and start at 1, and in most files none is missing.
    const auto end = members_.begin() + std::min<std::size_t>(id, members_.size());
    const auto found = end != members_.begin() && end[-1].id == id
                           ? end - 1
                           : std::ranges::lower_bound(members_.begin(), end, id, {}, &Member::id);
    if (found == end || found->id != id || found->feature == nullptr) {
      Fail(node, VYXFormatText("dangling link to feature %d", id));
    }
    return *found->feature;
  }

  void ReadReference(const Member& member) const {
    const pugi::xml_attribute reference = member.node.attribute("of");
    if (member.feature == nullptr || !reference) return;
    if (FAILED(member.feature->SetReference(Resolve(member.node, reference.value())))) {
      Fail(member.node, "an instance of itself (a cyclic link) or of a feature of another type");
    }
    CheckDepth(member);
  }

  void ReadAttributes(const Member& member) const {
    if (member.feature == nullptr) return;
    for (const pugi::xml_node node : member.node.children()) {
      if (!Is(node, "a")) Fail(node, "unexpected content");
      const VYXAttrKey key = ReadKey(node, *member.feature);
      const pugi::xml_attribute value = node.attribute("v");
      // Only an attribute that the feature added, whose kind the file gives, is written without a value.
      if (!value && !node.attribute("kind"))
        Fail(node, VYXFormatText("the attribute %s has no value", Quote(key->GetName().Utf8())));
      if (FAILED(member.feature->Assign(key, value ? ReadValue(node, key, value) : Value()))) {
        Fail(node, key->HoldsComponents() ? "a component has two fathers, or holds its own (a cyclic link)"
                                          : "an attribute is declared with two kinds");
      }
    }
  }

  static VYXAttrKey ReadKey(pugi::xml_node node, const Feature& feature) {
    const std::string name = Text(node, "n");
    VYXAttrKey key = nullptr;
    if (const pugi::xml_attribute kind = node.attribute("kind")) {
      const auto* found = std::ranges::find(kKindNames, std::string_view(kind.value()), &KindName::name);
      if (found != std::end(kKindNames)) key = VYXISpecAttrKey::Intern(name, found->kind, found->itemKind);
    } else {
      key = feature.StartUp().GetAttrKey(name);
    }
    if (key == nullptr) Fail(node, VYXFormatText("unknown attribute %s", Quote(name)));
    return key;
  }

  Value ReadValue(pugi::xml_node node, VYXAttrKey key, pugi::xml_attribute value) const {
    const std::string_view text = value.value();
    switch (key->GetKind()) {
      case VYXAttrKind::Boolean:
        if (text != "0" && text != "1") Fail(node, VYXFormatText("%s is neither 0 nor 1", Quote(text)));
        return text == "1";
      case VYXAttrKind::Integer:
        return Parse<int>(node, text);
      case VYXAttrKind::Double:
        return Parse<double>(node, text);
      case VYXAttrKind::String:
        return VYXUnicodeString(Text(node, "v"));
      case VYXAttrKind::List:
        if (key->HoldsFeatures()) return ReadList(text, [&](std::string_view id) { return &Resolve(node, id); });
        return ReadList(text, [&](std::string_view number) { return Parse<double>(node, number); });
      default:
        return text.empty() ? nullptr : &Resolve(node, text);
    }
  }

  template <class ReadItem>
  static Value ReadList(std::string_view text, ReadItem readItem) {
    std::vector<decltype(readItem(text))> items;
    for (const auto word : std::views::split(text, ' ')) items.push_back(readItem({word.begin(), word.end()}));
    return items;
  }

  static void CheckDepth(const Member& member) {
    if (member.feature == nullptr) return;
    for (const auto above : {&Feature::Father, &Feature::Reference}) {
      if (ChainLength(*member.feature, above) > kMaximumDepth) Fail(member.node, "features are nested too deeply");
    }
  }

  static void CheckRule(const Member& member) {
    if (member.feature == nullptr) return;
    if (const char* fault = member.feature->Fault()) Fail(member.node, fault);
  }

  std::string content_;
  pugi::xml_document xml_;
  VYXHandle<Document> document_;
  std::vector<Member> members_;  ///< By identifier, once they are all read.
};

}  // namespace

VYXHandle<Document> ReadDocument(std::string content) { return Reader(std::move(content)).Read(); }

}  // namespace platform
