// What the reader refuses that a model in memory could hold. The save asks the same, so that what it writes opens.

#include <VYXFormatText.h>

#include "documents/src/DocumentFile.h"
#include "documents/src/DocumentFormat.h"
#include "features/src/Feature.h"

namespace platform {

namespace {

std::string TypeOfAnotherKind(std::string_view type) {
  return VYXFormatText("\"%s\" is the type of another kind of object", VYXPrintable(type));
}

std::optional<std::string> FindUnreadable(const Container& container, const Document& document) {
  for (const std::string_view type : {std::string_view(container.IsA()), container.SuperType()}) {
    if (Document::IsTypeOfAnotherKind(type, &document)) return TypeOfAnotherKind(type);
  }
  for (const Feature* feature : container.AllFeatures()) {
    if (ChainLength(*feature, &Feature::Father) > kMaximumDepth ||
        ChainLength(*feature, &Feature::Reference) > kMaximumDepth) {
      return VYXFormatText("features are nested too deeply: more than %d components or instances in a chain",
                           kMaximumDepth);
    }
    if (const char* fault = feature->Fault()) return fault;
  }
  for (const VYXHandle<Container>& subContainer : container.SubContainers()) {
    if (std::optional<std::string> fault = FindUnreadable(*subContainer, document)) return fault;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindUnreadable(const Document& document) {
  if (document.IsClipboard()) return "a clipboard is not saved";
  if (Document::IsTypeOfAnotherKind(document.IsA())) return TypeOfAnotherKind(document.IsA());
  return FindUnreadable(*document.Compound(), document);
}

int ChainLength(const Feature& feature, Feature* (Feature::*above)() const) {
  const VYXDocument* document = feature.GetDocument();
  int length = 0;
  for (const Feature* link = &feature; link != nullptr && link->GetDocument() == document && length <= kMaximumDepth;
       link = (link->*above)()) {
    ++length;
  }
  return length;
}

}  // namespace platform
