#pragma once

// The steps that the operations of VYXJovDittoServices share.

#include <VYXJovDittoServices.h>
#include <VYXSpecInstanceServices.h>

namespace dittos {

using List = VYXListValVYXBaseUnknown_var;

inline VYXTrace trace("DRW_DITTO", "Follow explode and expose of 2D Components");

/// The ditto's detail, or null.
VYXI2DDetail_var DetailOf(const VYXI2DDitto_var& ditto);
/// S_OK when a ditto of the detail may stand in the host, which may be null or no detail; E_FAIL for a cycle.
HRESULT CheckNesting(const VYXI2DDetail_var& host, const VYXI2DDetail_var& detail);

/// Empties and locks the ditto's visualisation, and holds its events.
void SuspendVisualisation(IUnknown* ditto);
void _ResumeSketchEvents(IUnknown* ditto);
void FillVisualisation(IUnknown* ditto);

/// Puts copies of what the ditto shows into the target, and appends them to `copies`. The copies stand whenever it
/// succeeds, also with S_FALSE, when some of them still depend on the detail (a failed check reports it). After a
/// failure there are none, and nothing has changed.
HRESULT _InternalExplode(const VYXBaseUnknown_var& target, const VYXI2DDitto_var& ditto, unsigned char withDeletion,
                         List& copies);
/// Pastes the sources under the target, and gives the copies that stayed.
List _CCPList(const VYXISpecObject_var& target, const List& sources);

struct ReplugOptions {
  bool replugTopDetail = false;
  /// An element is re-plugged itself, rather than the last of its references in its document.
  bool mergeModifiableTexts = false;
  bool recurseOnDittos = false;
  bool cleanLinks = false;
  VYXReplugFrom from = VYXReplugFrom::AnyReference;
};

/// Frees features and their components from their references. It tries them all, and answers E_FAIL if one failed.
HRESULT _PlugListOnStartup(const List& elements, const ReplugOptions& options);
void _CheckAndCleanRefLinkList(const List& elements);

}  // namespace dittos
