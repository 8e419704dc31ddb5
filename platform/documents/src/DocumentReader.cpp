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

/// Whether a name from the file is that one. The names of the format are few and short, so this costs less than a
/// call of strcmp.
bool IsName(const char* name, std::string_view known) {
  for (const char c : known) {
    if (*name++ != c) return false;
  }
  return *name == '\0';
}

/// The elements that the writer writes.
enum class Element : std::uint8_t { Attribute, Feature, Container, Flag, Document };

/// The XML attributes that the writer gives them.
enum class XmlAttribute : std::uint8_t { None, N, Kind, V, Id, Type, Name, Of, Super, Format };
constexpr std::string_view kXmlAttributeNames[] = {"", "n", "kind", "v", "id", "type", "name", "of", "super", "format"};
constexpr std::size_t kXmlAttributes = std::size(kXmlAttributeNames);

/// Each element with the XML attributes that the writer gives it, in the order of how often they come.
constexpr struct ElementForm {
  Element element;
  std::string_view name;
  std::array<XmlAttribute, 4> attributes;  ///< Up to the first None.
} kElementForms[] = {
    {Element::Attribute, "a", {XmlAttribute::N, XmlAttribute::Kind, XmlAttribute::V}},
    {Element::Feature, "f", {XmlAttribute::Id, XmlAttribute::Type, XmlAttribute::Name, XmlAttribute::Of}},
    {Element::Container, "container", {XmlAttribute::Id, XmlAttribute::Type, XmlAttribute::Super, XmlAttribute::Name}},
    {Element::Flag, "flag", {XmlAttribute::Name}},
    {Element::Document, "document", {XmlAttribute::Format, XmlAttribute::Type}},
};

class Reader {
 public:
  explicit Reader(std::string content) : content_(std::move(content)) {}

  VYXHandle<Document> Read() {
    CheckZeroBytes();
    CheckCharacterReferences();
    // As a fragment, text beside the root element is a node of its own, and can be refused.
    constexpr unsigned kParsing = pugi::parse_escapes | pugi::parse_fragment | pugi::parse_doctype;
    const pugi::xml_parse_result parsed =
        xml_.load_buffer_inplace(content_.data(), content_.size(), kParsing, pugi::encoding_utf8);
    if (!parsed) throw FileFault(VYXFormatText("%s at byte %d", parsed.description(), parsed.offset));

    const pugi::xml_node root = xml_.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; });
    if (!root) throw FileFault("No document element at byte 0");
    for (const pugi::xml_node node : xml_.children()) {
      if (node == root) continue;
      Fail(node, node.type() == pugi::node_doctype  ? "a document type declaration"
                 : node.type() == pugi::node_pcdata ? "text outside the document element"
                                                    : "not a document");
    }
    if (!IsName(root.name(), "document")) Fail(root, "not a document");
    const Tag document(root);
    const auto version = Parse<unsigned>(root, document[XmlAttribute::Format].value());
    if (version != kFormatVersion) {
      Fail(root, VYXFormatText("format version %d, where this release reads version %d", version, kFormatVersion));
    }
    const std::string type = Text(document, XmlAttribute::Type);
    if (type.empty() || type == VYXDocument::kClipboardType) Fail(root, "no valid document type");
    CheckType(root, type);

    document_ = VYXMake<Document>(type);
    document_->unjournaled = true;
    VYXScopeExit closeUnlessRead([this] {
      if (document_) document_->Close();
    });
    ReadContent(root, *document_->Compound(), 0);

    // Links may lead forward, so they wait until every feature is there. Each feature takes its attributes as its
    // own, as they were saved, before any is an instance; then each reference is plugged before its instances, so that
    // the check of each plug meets only the features above it.
    SortMembers();
    for (const Member& member : members_) ReadAttributes(member);
    for (Member* member : ReferencesFirst()) ReadReference(*member);
    for (const Member& member : members_) CheckDepth(member);
    return std::move(document_);
  }

 private:
  /// Sorted by identifier, so kept small.
  struct Member {
    unsigned id;
    int depth;         ///< In its chain of instances, once it is known; 0 until then.
    Feature* feature;  ///< Null for a container.
    pugi::xml_node node;
    pugi::xml_attribute of;       ///< The feature that it is an instance of, if it is one.
    Member* reference = nullptr;  ///< What its "of" names.
  };

  [[noreturn]] static void Fail(pugi::xml_node node, const std::string& fault) {
    throw FileFault(VYXFormatText("%s, in the element at byte %d", fault, node.offset_debug()));
  }

  /// An element that the writer writes, with its XML attributes: each is one that the writer gives the element, and
  /// comes once. One pass finds them all, which compares the element's name once and each attribute's with the
  /// element's few, so that no one is looked up by its name again.
  class Tag {
   public:
    explicit Tag(pugi::xml_node node) : node_(node) {
      const auto* form = std::ranges::find_if(
          kElementForms, [name = node.name()](const ElementForm& f) { return IsName(name, f.name); });
      if (form == std::end(kElementForms)) Fail(node, "unexpected content");
      element_ = form->element;
      for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        const auto* known = std::ranges::find_if(form->attributes, [&](XmlAttribute a) {
          return a != XmlAttribute::None && IsName(name, kXmlAttributeNames[Index(a)]);
        });
        if (known == form->attributes.end()) Fail(node, VYXFormatText("unknown XML attribute %s", Quote(name)));
        pugi::xml_attribute_struct*& slot = attributes_[Index(*known)];
        if (slot != nullptr) Fail(node, VYXFormatText("the XML attribute %s is given twice", Quote(name)));
        slot = attribute.internal_object();
      }
    }

    bool Is(Element element) const { return element_ == element; }
    pugi::xml_node Node() const { return node_; }
    /// Null where the element has none.
    pugi::xml_attribute operator[](XmlAttribute attribute) const {
      return pugi::xml_attribute(attributes_[Index(attribute)]);
    }

   private:
    static constexpr std::size_t Index(XmlAttribute attribute) { return static_cast<std::size_t>(attribute); }

    pugi::xml_node node_;
    Element element_;
    std::array<pugi::xml_attribute_struct*, kXmlAttributes> attributes_{};  // pugixml's handles are not inline.
  };

  static std::string Quote(std::string_view text) { return '"' + VYXPrintable(text, kQuotedLength) + '"'; }

  /// XML has no character 0, and the parser would end the file at a zero byte, so that what follows it, however
  /// damaged, would go unseen. The writer writes none.
  void CheckZeroBytes() const {
    if (const void* zero = std::memchr(content_.data(), '\0', content_.size())) {
      const std::ptrdiff_t at = static_cast<const char*>(zero) - content_.data();
      throw FileFault(VYXFormatText("the file holds a zero byte, at byte %d", at));
    }
  }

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

  /// A NaN other than "nan" and "-nan" is read with all its bits, and only in the form that the writer gives it.
  static double ParseDouble(pugi::xml_node node, std::string_view text) {
    if (text.find("nan(") == std::string_view::npos) return Parse<double>(node, text);
    if (const std::optional<double> nan = ReadNaNWithBits(text)) return *nan;
    Fail(node, VYXFormatText("%s is not a valid number", Quote(text)));
  }

  /// A text as the writer escapes it: a backslash is doubled, the zero character is "\0", and "\x" and two hexadecimal
  /// digits stand for a byte that XML cannot carry. One pass, which copies what lies between escapes, and the
  /// backslashes of a run, a block at a time.
  static std::string Text(const Tag& tag, XmlAttribute attribute) {
    const pugi::xml_node node = tag.Node();
    const std::string_view escaped = tag[attribute].value();
    std::string text(escaped.size(), '\0');
    std::vector<std::size_t> byteEscapes;  // Where the bytes that "\x" gives lie in the text.
    char* out = text.data();
    for (const char* in = escaped.data(), *end = in + escaped.size(); in != end;) {
      const char* run = std::find(in, end, '\\');
      out = std::copy(in, run, out);
      in = EndOfBackslashes(run, end);
      const std::size_t count = in - run;
      out = std::fill_n(out, count / 2, '\\');
      if (count % 2 == 0) continue;
      if (in != end && *in == '0') {
        *out++ = '\0';
        ++in;
      } else if (const int byte = end - in >= 3 && *in == 'x' ? HexadecimalByte(in + 1) : -1; byte >= 0) {
        byteEscapes.push_back(out - text.data());
        *out++ = static_cast<char>(byte);
        in += 3;
      } else {
        Fail(node, VYXFormatText("%s holds a backslash that is not followed by another, by 0 or by x and two "
                                 "hexadecimal digits",
                                 Quote(escaped)));
      }
    }
    text.resize(out - text.data());
    if (!byteEscapes.empty() && !AreWrittenByBytes(text, byteEscapes)) {
      Fail(node, VYXFormatText("%s holds a \\x escape of a character that is written otherwise", Quote(escaped)));
    }
    return text;
  }

  /// Whether each byte that "\x" gave is one of a character that the writer writes so, all of whose bytes it escapes:
  /// a character that XML has not, other than the zero character, which is "\0". The text is taken apart into
  /// characters as the writer takes it, a byte that is not part of a well-formed UTF-8 character being one.
  static bool AreWrittenByBytes(std::string_view text, const std::vector<std::size_t>& byteEscapes) {
    auto escape = byteEscapes.begin();
    for (std::size_t at = 0; escape != byteEscapes.end();) {
      const std::size_t size = std::max<std::size_t>(VYXUtf8CharacterSize(text.substr(at)), 1);
      if (*escape < at + size) {
        const std::string_view character = text.substr(at, size);
        // The positions rise, so the character's first and last bytes being escaped makes all of its bytes escaped.
        const bool wholly = *escape == at && std::cmp_greater_equal(byteEscapes.end() - escape, size) &&
                            escape[size - 1] == at + size - 1;
        if (!wholly || character.front() == '\0' || IsXmlCharacter(character)) return false;
        escape += size;
      }
      at += size;
    }
    return true;
  }

  /// The byte that two hexadecimal digits give, or -1.
  static int HexadecimalByte(const char* digits) {
    const int high = DigitValue(digits[0], true);
    const int low = DigitValue(digits[1], true);
    return high >= 0 && low >= 0 ? high * 16 + low : -1;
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

  /// The late type of a document or a container, by the rule that those who create them follow.
  void CheckType(pugi::xml_node node, std::string_view type) const {
    if (const std::string fault = Document::TypeFault(type, document_); !fault.empty()) Fail(node, fault);
  }

  std::string HolderType(const Tag& tag, XmlAttribute attribute) const {
    std::string type = Text(tag, attribute);
    if (!type.empty()) CheckType(tag.Node(), type);
    return type;
  }

  /// The identifier of a member, which is above that of the one before it.
  static unsigned NextId(const Tag& tag, unsigned& last) {
    const auto id = Parse<unsigned>(tag.Node(), tag[XmlAttribute::Id].value());
    if (id <= last || id > kMaximumId) Fail(tag.Node(), VYXFormatText("identifier %d is out of order", id));
    return last = id;
  }

  void ReadContent(pugi::xml_node parent, Container& container, int depth) {
    if (depth > kMaximumDepth) Fail(parent, "containers are nested too deeply");
    unsigned lastFeature = 0;
    unsigned lastContainer = 0;
    for (const pugi::xml_node node : parent.children()) {
      const Tag tag(node);
      if (tag.Is(Element::Feature)) {
        const char* type = tag[XmlAttribute::Type].value();
        Feature* startUp = Feature::FindStartUp(type);
        if (startUp == nullptr) Fail(node, VYXFormatText("no catalog has the feature type %s", Quote(type)));
        const unsigned id = NextId(tag, lastFeature);
        Feature* feature = Feature::Create(*startUp, container, Text(tag, XmlAttribute::Name), id);
        members_.push_back({id, 0, feature, node, tag[XmlAttribute::Of]});
      } else if (tag.Is(Element::Container)) {
        const unsigned id = NextId(tag, lastContainer);
        const VYXHandle<Container> subContainer =
            container.RestoreSubContainer(HolderType(tag, XmlAttribute::Type), HolderType(tag, XmlAttribute::Super),
                                          Text(tag, XmlAttribute::Name), id);
        if (!subContainer) Fail(node, "a container has no type");
        members_.push_back({id, 0, nullptr, node, {}});
        ReadContent(node, *subContainer, depth + 1);
      } else if (tag.Is(Element::Flag) && depth == 0) {
        document_->storedFlags.Append(Text(tag, XmlAttribute::Name));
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

  /// The member that a link names, which must be a feature.
  std::size_t Resolve(pugi::xml_node node, std::string_view text) const {
    const auto id = Parse<unsigned>(node, text);
    // Identifiers are distinct and start at 1, and in most files none is missing.
    const auto end = members_.begin() + std::min<std::size_t>(id, members_.size());
    const auto found = end != members_.begin() && end[-1].id == id
                           ? end - 1
                           : std::ranges::lower_bound(members_.begin(), end, id, {}, &Member::id);
    if (found == end || found->id != id || found->feature == nullptr) {
      Fail(node, VYXFormatText("dangling link to feature %d", id));
    }
    return found - members_.begin();
  }

  Feature* ResolveFeature(pugi::xml_node node, std::string_view text) const {
    return members_[Resolve(node, text)].feature;
  }

  /// The features that are instances of others, each after its reference. A chain of instances that loops, or is
  /// longer than kMaximumDepth, is refused before anything is plugged.
  std::vector<Member*> ReferencesFirst() {
    constexpr int kOnTheChain = -1;
    std::vector<Member*> instances;
    std::vector<Member*> chain;  // Up from one feature to the first whose depth is known.
    for (Member& member : members_) {
      Member* link = &member;
      while (link->depth == 0) {
        if (link->feature == nullptr || !link->of) {
          link->depth = 1;
          break;
        }
        link->depth = kOnTheChain;
        link->reference = &members_[Resolve(link->node, link->of.value())];
        chain.push_back(link);
        link = link->reference;
      }
      if (link->depth == kOnTheChain) Fail(link->node, "an instance of itself (a cyclic link)");
      for (Member* instance : chain | std::views::reverse) {
        instance->depth = instance->reference->depth + 1;
        if (instance->depth > kMaximumDepth) Fail(instance->node, "features are nested too deeply");
        instances.push_back(instance);
      }
      chain.clear();
    }
    std::ranges::stable_sort(instances, {}, &Member::depth);
    return instances;
  }

  static void ReadReference(const Member& member) {
    Feature& reference = *member.reference->feature;
    if (const VYXAttrKey clash = member.feature->FindKindClash(reference)) {
      Fail(member.node, VYXFormatText("the attribute %s is declared with two kinds, here and in the reference",
                                      Quote(clash->GetName().Utf8())));
    }
    if (FAILED(member.feature->SetReference(reference))) {
      Fail(member.node, "an instance of itself (a cyclic link) or of a feature of another type");
    }
  }

  void ReadAttributes(const Member& member) const {
    if (member.feature == nullptr) return;
    Feature& feature = *member.feature;
    for (const pugi::xml_node node : member.node.children()) {
      const Tag tag(node);
      if (!tag.Is(Element::Attribute)) Fail(node, "unexpected content");
      const VYXAttrKey key = ReadKey(tag, feature);
      const pugi::xml_attribute value = tag[XmlAttribute::V];
      const std::string& name = key->GetName().Utf8();
      // Only an attribute that the feature added, whose kind the file gives, is written without a value.
      if (!value && !tag[XmlAttribute::Kind]) Fail(node, VYXFormatText("the attribute %s has no value", Quote(name)));
      if (feature.FindOwnAttribute(key) != nullptr) {
        Fail(node, VYXFormatText("the attribute %s is given twice", Quote(name)));
      }
      if (FAILED(feature.Assign(key, value ? ReadValue(tag, key) : Value()))) {
        Fail(node, "a component has two fathers, or holds its own (a cyclic link)");
      }
    }
  }

  /// The key of the attribute, which has one kind in the feature. That of a name that the start-up declares is the
  /// start-up's, which any own attribute of that name already has, since each that the feature added was checked.
  static VYXAttrKey ReadKey(const Tag& tag, const Feature& feature) {
    const std::string name = Text(tag, XmlAttribute::N);
    const pugi::xml_attribute kind = tag[XmlAttribute::Kind];
    if (!kind) {
      const VYXAttrKey declared = feature.StartUp().GetAttrKey(name);
      if (declared == nullptr) Fail(tag.Node(), VYXFormatText("unknown attribute %s", Quote(name)));
      return declared;
    }
    const auto* found = std::ranges::find(kKindNames, std::string_view(kind.value()), &KindName::name);
    const VYXAttrKey added =
        found != std::end(kKindNames) ? VYXISpecAttrKey::Intern(name, found->kind, found->itemKind) : nullptr;
    if (added == nullptr) Fail(tag.Node(), VYXFormatText("unknown attribute %s", Quote(name)));
    if (const VYXAttrKey known = feature.GetAttrKey(name); known != nullptr && known != added) {
      Fail(tag.Node(), VYXFormatText("the attribute %s is declared with two kinds", Quote(name)));
    }
    return added;
  }

  Value ReadValue(const Tag& tag, VYXAttrKey key) const {
    const pugi::xml_node node = tag.Node();
    const std::string_view text = tag[XmlAttribute::V].value();
    switch (key->GetKind()) {
      case VYXAttrKind::Boolean:
        if (text != "0" && text != "1") Fail(node, VYXFormatText("%s is neither 0 nor 1", Quote(text)));
        return text == "1";
      case VYXAttrKind::Integer:
        return Parse<int>(node, text);
      case VYXAttrKind::Double:
        return ParseDouble(node, text);
      case VYXAttrKind::String:
        return VYXUnicodeString(Text(tag, XmlAttribute::V));
      case VYXAttrKind::List:
        if (key->HoldsFeatures()) return ReadList(text, [&](std::string_view id) { return ResolveFeature(node, id); });
        return ReadList(text, [&](std::string_view number) { return ParseDouble(node, number); });
      default:
        return text.empty() ? nullptr : ResolveFeature(node, text);
    }
  }

  template <class ReadItem>
  static Value ReadList(std::string_view text, ReadItem readItem) {
    std::vector<decltype(readItem(text))> items;
    for (const auto word : std::views::split(text, ' ')) items.push_back(readItem({word.begin(), word.end()}));
    return items;
  }

  /// Of the chain of components; that of instances is known from ReferencesFirst.
  static void CheckDepth(const Member& member) {
    if (member.feature == nullptr) return;
    if (ChainLength(*member.feature, &Feature::Father) > kMaximumDepth) {
      Fail(member.node, "features are nested too deeply");
    }
  }

  std::string content_;
  pugi::xml_document xml_;
  VYXHandle<Document> document_;
  std::vector<Member> members_;  ///< By identifier, once they are all read.
};

}  // namespace

VYXHandle<Document> ReadDocument(std::string content) { return Reader(std::move(content)).Read(); }

}  // namespace platform
