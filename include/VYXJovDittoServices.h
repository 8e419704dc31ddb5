#pragma once

#include <VYXI2DDitto.h>
#include <VYXISketch.h>
#include <VYXIUnknownList.h>
#include <VYXIVisitor.h>

class VYXISheet;

/// Creates, places, walks, explodes and re-points dittos, the placed instances of details. Whatever is handed out
/// comes with a reference for the caller.
class VYX_TAVREL_EXPORT VYXJovDittoServices {
 public:
  /// What RefreshDittosVisu does to each ditto.
  enum class RefreshMode {
    Modify = 1,
    Suspend = 2,  ///< Empties and locks its visualisation, and holds its events.
    Resume = 3,   ///< Resumes its events, then fills and unlocks its visualisation.
    Rebuild = 4,  ///< Empties and locks its visualisation, then does what Resume does.
  };

  // Creation and placement.

  /// A new ditto of a detail, or of a template's detail. A detail of another document is copied first. E_FAIL when the
  /// source is neither, or when a detail would come to contain itself.
  static HRESULT CreateDitto(VYXISketch* sketch, VYXBaseUnknown* source, VYXI2DDitto** ditto);
  /// `cycle` is 1 when a ditto of `content` in `host` would make `host` contain itself, or else 0.
  static HRESULT VYXCheckForDetailCycle(VYXI2DDetail* host, VYXI2DDetail* content, unsigned char* cycle);
  /// The six coefficients that take the detail's point (originX, originY) to (x, y), after mirroring the detail across
  /// the vertical through that point, turning it and scaling it. A flip mirrors it across the horizontal.
  static HRESULT Get2DMatrix(std::span<double, 6> coefficients, double x, double y, double degrees, double scale,
                             double originX, double originY, bool mirror, bool flip);
  /// Places the ditto by that matrix, without flip.
  static HRESULT SetPosition(VYXI2DDitto* ditto, double x, double y, double degrees = 0.0, double scale = 1.0,
                             double originX = 0.0, double originY = 0.0, bool mirror = false);
  /// Every two objects are compatible: `compatible` is always 1.
  static HRESULT IsGeomCompatibleModel(IUnknown* a, IUnknown* b, unsigned char& compatible);

  // The children of a ditto: its true children, which are its own copies of the modifiable texts, then the elements
  // and the OLE sites of its detail.

  static HRESULT VisitTrueDittoChildren(VYXI2DDitto* ditto, VYXIVisitor* visitor);
  static HRESULT VisitDittoChildren(VYXI2DDitto* ditto, VYXIVisitor* visitor);
  /// Each appends to the list.
  static HRESULT GetTrueDittoChildrenList(VYXI2DDitto* ditto, VYXIUnknownList* children);
  static HRESULT GetDittoChildrenList(VYXI2DDitto* ditto, VYXIUnknownList* children);

  /// Lets each ditto change a text of its detail. Without `synchronize`, only the dittos created later get a copy.
  static HRESULT BecomeModifiable(VYXBaseUnknown* text, bool synchronize);
  /// `modifiable` is 1 for a modifiable text, or else 0. E_FAIL for an object without father.
  static HRESULT IsModifiable(VYXBaseUnknown* object, unsigned char& modifiable);

  // Visualisation.

  static HRESULT RefreshDittosVisu(VYXI2DDetail* detail, RefreshMode mode);
  /// Obsolete: logs a failed check, and answers 0.
  static unsigned char IsInsideRefreshDittosVisu();

  // Explode.

  /// Puts copies of what the ditto shows, nested dittos included, into its view or sub-sketch, and appends them to the
  /// list, if any; the ditto is deleted when `withDeletion` is non-zero. A nested ditto that cannot be exploded is
  /// copied as it is. E_FAIL, with nothing changed, when the view is locked or when the ditto's content cannot be
  /// copied or moved.
  static HRESULT Explode(VYXI2DDitto* ditto, unsigned char withDeletion, VYXIUnknownList* copies = nullptr);
  /// S_OK while an explode is running, E_FAIL otherwise.
  static HRESULT ExplodeContext();
  /// Answers E_NOTIMPL.
  static HRESULT ExplodeObject(VYXBaseUnknown* object, VYXI2DDitto* ditto, VYXBaseUnknown** result);

  // External details: the local references, in mirror containers, to details of other documents.

  /// S_OK when the ditto's detail is external, S_FALSE when it is not, E_FAIL when the ditto has none.
  static HRESULT IsDittoExposable(VYXI2DDitto* ditto);
  /// Replaces an external detail by an ordinary one, in which its nested dittos are exploded, and re-points its dittos.
  /// The new detail lies on that sheet, or else on the drawing's last detail sheet. After a failure the external detail
  /// is still there and all dittos are shown; a copy that was made stays on the sheet.
  static HRESULT Exposes(VYXI2DDetail* detail, const IID& iid, IUnknown** exposed, VYXISheet* sheet = nullptr);
  /// Makes the ditto show another detail, which is copied first when it lies elsewhere. E_FAIL when a detail would come
  /// to contain itself. A ditto that held its events before keeps holding them. The old detail is deleted only when it
  /// is external and has no ditto left. Each flag is on when it is non-zero.
  static HRESULT ReplaceDetail(IUnknown* ditto, IUnknown* newDetail, unsigned char holdVisualisation,
                               unsigned char keepModifiableTexts, unsigned char synchronize,
                               unsigned char deleteOldDetail);
  /// Cuts a detail without father from its original. E_FAIL, with nothing changed, for what is no detail and for a
  /// detail that has a father.
  static HRESULT IsolateFromExternalReference(IUnknown* detail);
};
