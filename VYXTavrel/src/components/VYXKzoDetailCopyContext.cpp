/*
 * Remembers, for each open document, which details already have a copy there, and finds or creates
 * the private sheet that receives pasted ones. A caller gets the context of a document through
 * _GetCopyContext, asks it for a copy, and records a new pair after copying. Contexts hold weak
 * references to the document, the objects and the sheet, so each lookup must cope with something
 * that has since gone.
 */
#include "components/VYXKzoDetailCopyContext.h"

#include <VYXIAlias.h>
#include <VYXIDrawing.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIWyvPrivateSheetsManager.h>
#include <VYXSystem.h>

#include <list>

#include "Documents.h"

namespace {

VYXBaseUnknown_var FindOrCreateHiddenSheet(const VYXIWyvPrivateSheetsManager_var& drawing) {
  VYX_REQUIRE_HANDLE(drawing, nullptr);
  VYXListValVYXBaseUnknown_var sheets;
  VYX_REQUIRE_OK(drawing->GetPrivateSheets(kVYXPrivateSheetPartner, sheets), nullptr);
  // More than one private sheet is treated as an error, since there would be no telling which one
  // holds the copies. The lists count from 1, so the single sheet is at position 1.
  VYX_REQUIRE(sheets.Size() <= 1, nullptr);
  if (!sheets.IsEmpty()) return sheets[1];
  const VYXBaseUnknown_var sheet = drawing->CreatePrivateSheet(kVYXPrivateSheetPartner, true);
  VYX_CHECK_HANDLE(sheet);
  return sheet;
}

/// The private sheet as an ordinary detail sheet, known by its alias.
VYXBaseUnknown_var FindOrCreateVisibleSheet(const VYXIDrawing_var& drawing) {
  const VYXListValVYXISpecObject_var sheets = drawing->GetSheetList();
  for (const VYXIAlias_var sheet : sheets | std::views::reverse) {
    if (sheet->GetAlias() == kVYXPrivateSheetPartner) return sheet;
  }
  const VYXIJovSheetsContainer_var container(drawing);
  VYX_REQUIRE_HANDLE(container, nullptr);
  VYXBaseUnknown_var sheet;
  VYX_REQUIRE_OK(container->CreateDetailSheet(sheet), nullptr);
  // The alias is what the loop above searches for, so without it the next search would create
  // another sheet.
  VYXIAlias_var(sheet)->SetAlias(kVYXPrivateSheetPartner);
  return sheet;
}

}  // namespace

VYXBaseUnknown_var VYXKzoDetailCopyContext::PartnerOf(const VYXBaseUnknown_var& object) const {
  const auto found = pairs_.find(object);
  // The map is keyed by address, which can be reused after an object is deleted. The weak key must
  // still give the same object, otherwise the entry belongs to a former one.
  return found != pairs_.end() && found->second.key.Get() == object ? found->second.partner.Get() : nullptr;
}

VYXBaseUnknown_var VYXKzoDetailCopyContext::GetCopy(const VYXBaseUnknown_var& object) const {
  const VYXILinkableObject_var partner(PartnerOf(object));
  // Pairs work both ways, so asking with a copy finds its original. If that lies in another
  // document, the answer is null.
  return partner && GetDocument() == partner->GetDocument() ? partner : nullptr;
}

void VYXKzoDetailCopyContext::AddCopyPair(const VYXBaseUnknown_var& a, const VYXBaseUnknown_var& b) {
  pairs_[a] = {VYXBaseUnknown_WR(a), VYXBaseUnknown_WR(b)};
  pairs_[b] = {VYXBaseUnknown_WR(b), VYXBaseUnknown_WR(a)};
}

void VYXKzoDetailCopyContext::RemoveCopyPair(const VYXBaseUnknown_var& object) {
  // The partner's entry goes first, because it can only be found through the object's own entry.
  pairs_.erase(PartnerOf(object));
  pairs_.erase(object);
}

VYXISpecObject_var VYXKzoSheetPrivCopyContext::GetPrivateSheet(const VYXBaseUnknown_var& object) {
  if (!privateSheet_.Get()) _InitPrivateSheet(object);
  return privateSheet_.Get();
}

void VYXKzoSheetPrivCopyContext::_InitPrivateSheet(const VYXBaseUnknown_var& object) {
  // Read once per process, so a later change of the variable has no effect.
  static const bool visible = VYXGetEnv("VYX_2DCS3_LA") != nullptr;
  const VYXIDrawing_var drawing(_GetDrawingOfObject(object));
  VYX_REQUIRE_HANDLE(drawing, void());
  privateSheet_.Reset(visible ? FindOrCreateVisibleSheet(drawing) : FindOrCreateHiddenSheet(drawing));
}

template <class Context>
Context* _GetCopyContext(const VYXBaseUnknown_var& object) {
  // Each context class has its own list. A list is used because callers keep the returned pointer,
  // and adding or removing other contexts does not move the elements.
  static std::list<Context> contexts;
  VYXDocument* document = RequireDocumentOf(object);
  if (document == nullptr) return nullptr;
  // Drops the contexts of closed documents before the search, which also keeps the list from
  // growing with each document opened.
  contexts.remove_if([](const Context& context) { return !context.GetDocument(); });
  for (Context& context : contexts) {
    if (context.GetDocument() == document) return &context;
  }
  return &contexts.emplace_back(*document);
}

// The template is defined in this source file, so each context class used elsewhere must be
// instantiated here.
template VYXKzoLocalRefCopyContext* _GetCopyContext(const VYXBaseUnknown_var&);
template VYXKzoSheetPrivCopyContext* _GetCopyContext(const VYXBaseUnknown_var&);

VYXBaseUnknown_var _GetDrawingOfObject(const VYXISpecObject_var& feature) {
  VYX_REQUIRE_HANDLE(feature && feature->GetFeatContainer(), nullptr);
  return VYXSpecGetFirstObject(feature->GetFeatContainer(), IID_VYXIDrawing);
}
