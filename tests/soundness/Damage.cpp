#include "Damage.h"

#include <algorithm>

namespace {

/// A part of the text.
struct Span {
  std::size_t start;
  std::size_t size;

  std::string Of(const std::string& text) const { return text.substr(start, size); }
  void Replace(std::string& text, const std::string& by) const { text.replace(start, size, by); }
};

/// From the start of an element to its end; the element is one of those that begin with `opening`.
Span AnyElement(const std::string& text, Random& random, const std::string& opening = "<") {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; (at = text.find(opening, at)) != text.npos; ++at) {
    if (std::isalpha(static_cast<unsigned char>(text[at + 1]))) starts.push_back(at);
  }
  const std::size_t start = random.Among(starts);
  int depth = 0;
  for (std::size_t at = start; (at = text.find('<', at)) != text.npos;) {
    const bool closes = text[at + 1] == '/';
    if ((at = text.find('>', at)) == text.npos) break;
    depth += closes ? -1 : text[at - 1] != '/';
    if (depth == 0) return {start, at + 1 - start};
  }
  throw NothingToChoose();
}

/// The values of the XML attributes whose names end so.
std::vector<Span> Values(const std::string& text, const std::string& name = "") {
  const std::string opening = name + "=\"";
  std::vector<Span> values;
  for (std::size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
    const std::size_t start = at + opening.size();
    if ((at = text.find('"', start)) == text.npos) break;
    values.push_back({start, at - start});
  }
  return values;
}

/// Gives one value that of another.
void CopyValue(std::string& text, Random& random, const std::string& to, const std::string& from) {
  const std::string value = random.Among(Values(text, from)).Of(text);
  random.Among(Values(text, to)).Replace(text, value);
}

// Faults of any file.

void ChangeByte(std::string& text, Random& random) {
  const std::size_t at = random.Below(text.size());
  text[at] = static_cast<char>(random.Below(256));
}

void Truncate(std::string& text, Random& random) { text.resize(random.Below(text.size())); }

void CopyBytes(std::string& text, Random& random) {
  const std::string bytes = Span{random.Below(text.size()), random.Below(64)}.Of(text);
  Span{random.Below(text.size()), random.Below(64)}.Replace(text, bytes);
}

void DropElement(std::string& text, Random& random) { AnyElement(text, random).Replace(text, ""); }

void CopyElement(std::string& text, Random& random) {
  const std::string element = AnyElement(text, random).Of(text);
  text.insert(AnyElement(text, random).start, element);
}

void MixUpValues(std::string& text, Random& random) { CopyValue(text, random, "", ""); }

constexpr const char* kExtremeValues[] = {
    "",
    "0",
    "-1",
    "1",
    "2",
    "13",
    "99",
    "2147483647",
    "-2147483648",
    "4294967296",
    "1e308",
    "1e-320",
    "nan",
    "-inf",
    "%s%n",
    "../drafting/ISO",
    "a1+(a9",
    "\\",
    "\\q",
    "a\\0b",
    "\\x01",
    "\\x41",
    "\\xe2\\x82\\xac",
    "&#0;",
    "&#x110000;",
    "\x1b[2J\n",
    "\xff\xfe",
};

void PutExtremeValue(std::string& text, Random& random) {
  random.Among(Values(text)).Replace(text, random.Among(kExtremeValues));
}

// Faults of a drawing that its reader is unlikely to notice.

void PutExtremeAttribute(std::string& text, Random& random) {
  random.Among(Values(text, " v")).Replace(text, random.Among(kExtremeValues));
}

void DropAttribute(std::string& text, Random& random) { AnyElement(text, random, "<a ").Replace(text, ""); }

/// An attribute is left without its value, as the writer leaves only one that its feature added.
void DropValue(std::string& text, Random& random) {
  const Span value = random.Among(Values(text, " v"));
  Span{value.start - 4, value.size + 5}.Replace(text, "");
}

void ChangeType(std::string& text, Random& random) { CopyValue(text, random, " type", " type"); }
void ChangeSuperType(std::string& text, Random& random) { CopyValue(text, random, " super", " type"); }

/// The document or a container takes the type of another kind of object.
void ChangeHolderType(std::string& text, Random& random) {
  const Span holder = AnyElement(text, random, random.Among({"<document ", "<container "}));
  const std::vector<Span> types = Values(holder.Of(text), " type");
  Span type = random.Among(types | std::views::take(1));
  type.start += holder.start;
  type.Replace(text, random.Among({"VYXSpecObject", "VYXContainer", "VYXDocument", "VYXSession", "VYXDrawing",
                                   "VYXPart", "VYXDrwCont", "VYX2DLCont", "VYXPrtCont", "VYXDrwMirrorCont",
                                   "VYXStdCont", "WTNGeom", "VYXCompoundCont"}));
}

void ChangeKind(std::string& text, Random& random) { CopyValue(text, random, " kind", " kind"); }
void RenameAttribute(std::string& text, Random& random) { CopyValue(text, random, " n", " n"); }
void ChangeReference(std::string& text, Random& random) { CopyValue(text, random, " of", " id"); }
void Relink(std::string& text, Random& random) { CopyValue(text, random, " v", " id"); }

/// Two features trade places in whatever holds them, so that each still has one father.
void SwapFeatures(std::string& text, Random& random) {
  const std::vector<Span> ids = Values(text, " id");
  const std::string first = random.Among(ids).Of(text);
  const std::string second = random.Among(ids).Of(text);
  for (const Span& value : Values(text, " v") | std::views::reverse) {
    std::string swapped;
    for (const auto part : std::views::split(std::string_view(text).substr(value.start, value.size), ' ')) {
      const std::string word(part.begin(), part.end());
      swapped += (swapped.empty() ? "" : " ") + (word == first ? second : word == second ? first : word);
    }
    value.Replace(text, swapped);
  }
}

/// A feature becomes a bare one of another type.
void ReplaceFeature(std::string& text, Random& random) {
  const std::string type = random.Among(Values(text, " type")).Of(text);
  const Span feature = AnyElement(text, random, "<f ");
  const std::string element = feature.Of(text);
  feature.Replace(text, element.substr(0, element.find(" type=")) + " type=\"" + type + "\"/>");
}

/// A list loses or repeats an item.
void ChangeList(std::string& text, Random& random) {
  std::vector<Span> lists = Values(text, " v");
  std::erase_if(lists, [&](const Span& value) { return text.find(' ', value.start) >= value.start + value.size; });
  const Span list = random.Among(lists);
  const std::string items = list.Of(text);
  const std::string first = items.substr(0, items.find(' '));
  list.Replace(text,
               random.Among({items.substr(first.size() + 1), items.substr(0, items.rfind(' ')), items + ' ' + first}));
}

/// One that is listed twice is twice as likely.
constexpr void (*kFaults[])(std::string&, Random&) = {
    ChangeByte,  Truncate,         CopyBytes,     DropElement,         CopyElement,
    MixUpValues, PutExtremeValue,  DropAttribute, PutExtremeAttribute, DropAttribute,
    ChangeType,  ChangeSuperType,  ChangeKind,    RenameAttribute,     ChangeReference,
    Relink,      SwapFeatures,     SwapFeatures,  ReplaceFeature,      ReplaceFeature,
    ChangeList,  ChangeHolderType, Relink,        PutExtremeAttribute, DropValue,
};

}  // namespace

std::string Damage(std::string text, Random& random) {
  for (int faults = random.Among({1, 1, 2, 4}); faults > 0 && !text.empty();) {
    try {
      random.Among(kFaults)(text, random);
      --faults;
    } catch (const NothingToChoose&) {  // Not a fault that this file can have.
    }
  }
  return text;
}
