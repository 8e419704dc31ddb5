// Texts, and how views create them. What a text shows is put together whenever it is asked for, so it cannot be stale.

#include <VYXDftModelToolbox.h>
#include <VYXEViewAdapterViewTextAccess.h>
#include <VYXIDrwText.h>
#include <VYXISketch.h>
#include <VYXMsgCatalog.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "annotations/TextKeys.h"
#include "views/Views.h"

static const TextKeys& keys = TextKeys::Get();

// Announces a change of the text. Nothing is cached, so whoever redraws it gets the new content
// from GetDisplayedText.
static HRESULT ShowAnew(IUnknown* text) { return VYXWyvVisuEventsToolbox::DispatchModify(text, IID_VYXIDrwText); }

class DrwText final : public VYXIDrwText {
  VYX_CLASS(DrwText, VYXIDrwText)
 public:
  VYXMathPoint2D GetPosition() const override {
    const VYXISpecObject_var text = FeatureOf(this);
    return {text->GetDouble(keys.x), text->GetDouble(keys.y)};
  }
  // Both coordinates are written before the text is shown anew, so one move causes one event. If a
  // write fails, none is sent.
  HRESULT SetPosition(const VYXMathPoint2D& position) override {
    VYX_PROPAGATE(FeatureOf(this)->SetDouble(keys.x, position.x));
    VYX_PROPAGATE(FeatureOf(this)->SetDouble(keys.y, position.y));
    return ShowAnew(this);
  }
  VYXUnicodeString GetString() const override { return FeatureOf(this)->GetString(keys.string); }
  HRESULT SetString(const VYXUnicodeString& string) override {
    VYX_PROPAGATE(FeatureOf(this)->SetString(keys.string, string));
    return ShowAnew(this);
  }
  HRESULT InsertParameterLink(const VYXISpecObject_var& parameter, int position) override;
  VYXUnicodeString GetDisplayedText() const override;
};

// Bound to the base type, so plain texts, callout texts and view texts all share this code.
VYX_CODE_EXTENSION(DrwText, "DrwTextBase");
VYX_BIND_BOA(VYXIDrwText, DrwText);

HRESULT DrwText::InsertParameterLink(const VYXISpecObject_var& parameter, int position) {
  // Positions count from 1 and name the character before which the parameter shows. One past the
  // end is allowed: "ab" takes 1 to 3, and an empty string takes 1.
  if (!VYXAnswers(parameter, IID_VYXIHuxParm) || position < 1 || position > GetString().GetLengthInChar() + 1) {
    return E_INVALIDARG;
  }
  const VYXISpecObject_var text = FeatureOf(this);
  const VYXISpecObject_var link = NewDraftingFeature("DrwTextLink", text->GetFeatContainer());
  if (!link) return E_FAIL;
  link->SetSpecObject(keys.parameter, parameter);
  link->SetInteger(keys.position, position);

  // Keeps the links sorted by position, as GetDisplayedText needs. With links at 1 and 4, a new
  // one at 3 has one before it and is inserted as the second. Among equal positions the newest
  // comes first, because the comparison is strict.
  const auto showsBefore = [&](const VYXISpecObject_var& other) { return other->GetInteger(keys.position) < position; };
  const auto before = std::ranges::count_if(text->GetSpecObjects(keys.links), showsBefore);
  VYX_PROPAGATE(text->InsertSpecObject(keys.links, link, static_cast<int>(before) + 1));
  return ShowAnew(this);
}

// Walks through the links and copies the characters up to each one, then the parameter's value.
// For "ab" with links at 1 and 3 it yields the first value, "ab" and the second value.
VYXUnicodeString DrwText::GetDisplayedText() const {
  const VYXUnicodeString string = GetString();
  VYXUnicodeString displayed;
  int shown = 0;
  for (const VYXISpecObject_var& link : FeatureOf(this)->GetSpecObjects(keys.links)) {
    // "shown" counts the characters already copied. The maximum keeps the length from going
    // negative: for two links at position 2, the second finds shown = 1 and end = 1, and adds its
    // value without any characters between.
    const int end = std::max(link->GetInteger(keys.position), shown + 1) - 1;
    displayed += string.SubString(shown, end - shown);
    shown = end;
    // A link whose parameter is gone shows nothing, yet the characters around it remain.
    if (const VYXIHuxParm_var parameter(link->GetSpecObject(keys.parameter)); parameter) displayed += parameter->Show();
  }
  return displayed + string.SubString(shown);
}

class DrwTextLinkListener final : public VYXIParmListener {
  VYX_CLASS(DrwTextLinkListener, VYXIParmListener)
 public:
  // The listener sits on the link, a component of the text, so its father is the text that has to
  // be redrawn.
  void OnParameterChanged(const VYXIHuxParm_var&, VYXAttrKey) override { ShowAnew(FeatureOf(this)->GetFather()); }
};

VYX_CODE_EXTENSION(DrwTextLinkListener, "DrwTextLink");
VYX_BIND_BOA(VYXIParmListener, DrwTextLinkListener);

/// Shows a new text in its view, or deletes it when the view did not take it.
static HRESULT ShowOrDiscard(HRESULT added, const VYXIDrwText_var& text, VYXBaseUnknown* view) {
  // The feature already exists in the container, so without the deletion a refused text would stay
  // there, belonging to no view.
  if (FAILED(added)) {
    VYXDftModelToolbox::DeleteSpec(text);
    return added;
  }
  // The text is connected to its view before its creation is announced.
  VYXWyvVisuEventsToolbox::Connect(view, text);
  return VYXWyvVisuEventsToolbox::DispatchCreate(text, view);
}

class DrwTextFactory final : public VYXIAnnBaseFactory {
  VYX_CLASS(DrwTextFactory, VYXIAnnBaseFactory)
 public:
  // Null when the feature cannot be created, or when the view does not take it or show it.
  VYXIDrwText_var CreateText(double x, double y, const VYXUnicodeString& string) override {
    const VYXIDrwText_var text(NewDraftingFeature("DrwText", VYXGetContainerOf(this)));
    if (!text) return nullptr;
    text->SetPosition({x, y});
    text->SetString(string);
    // A view with a dress-up keeps its texts there; otherwise the text becomes an element of the
    // view's sketch.
    const VYXIDrwDressUp_var dressUp = VYXIView_var(this)->GetDressUp();
    const HRESULT added = dressUp ? dressUp->AddText(text) : VYXISketch_var(this)->AddElement(text);
    return SUCCEEDED(ShowOrDiscard(added, text, this)) ? text : nullptr;
  }
};

EXTEND_EVERY_VIEW(VYXIAnnBaseFactory, DrwTextFactory);

class DrwViewTextFactory final : public VYXIDrwAnnotationFactory {
  VYX_CLASS(DrwViewTextFactory, VYXIDrwAnnotationFactory)
 public:
  // Builds a text that shows the name and, when a scale is given, the scale on a second line. The
  // result is set on success alone.
  HRESULT CreateViewText(VYXDrwViewTextKind kind, const VYXIHuxParm_var& name, const VYXIHuxParm_var& scale,
                         VYXBaseUnknown_var& result) override {
    const VYXIDrwDressUp_var dressUp = VYXIView_var(this)->GetDressUp();
    // Checked before anything is created, so this failure leaves nothing to delete. The name is
    // required, the scale is not.
    if (!dressUp || !name) return E_FAIL;
    const VYXIDrwText_var text(NewDraftingFeature("AnnViewText", VYXGetContainerOf(this)));
    if (!text) return E_FAIL;

    FeatureOf(text)->SetInteger(keys.kind, static_cast<int>(kind));
    if (scale) {
      // The string must be set before the links, since their positions are checked against its
      // length. With a prefix "P" the string has two characters: the scale goes to position 3,
      // behind it, and the name to 1, before the line break.
      text->SetString("\n" + VYXMsgCatalog::BuildMessage("VYXView", "Prefix"));
      text->InsertParameterLink(scale, text->GetString().GetLengthInChar() + 1);
    }
    // Position 1 is valid without a scale too, when the string is still empty.
    text->InsertParameterLink(name, 1);
    // AddViewText refuses when the view already has a view text; the new one is then deleted and
    // the error returned.
    VYX_PROPAGATE(ShowOrDiscard(dressUp->AddViewText(text), text, this));
    result = text;
    return S_OK;
  }
};

VYX_CODE_EXTENSION(DrwViewTextFactory, "View", "View2DL");
VYX_BIND_BOA(VYXIDrwAnnotationFactory, DrwViewTextFactory);

// Tells the adapter that the view carries its own text: the text view is the view itself, and its
// type is read from the view at each call.
class DrwViewTextAccess final : public VYXEViewAdapterViewTextAccess {
  VYX_CLASS(DrwViewTextAccess, VYXEViewAdapterViewTextAccess)

  VYXBaseUnknown_var GetTextView() override { return this; }
  /// The application's drawings are projected from their front view.
  VYXDrwViewType GetPrincipalViewType() override { return VYXDrwViewType::Front; }
  VYXDrwViewType GetTextViewType() override { return VYXIView_var(this)->GetViewType(); }
};

VYX_CODE_EXTENSION(DrwViewTextAccess, "View", "View2DL");
VYX_BIND_BOA(VYXIDrwViewTextAccess, DrwViewTextAccess);
