#pragma once

#include <VYXHandle.h>

VYX_DECLARE_HANDLE(VYXISheet);

/// Tells whether views and sheets must be updated.
class VYX_TAVREL_EXPORT VYXJovUpdateToolbox {
 public:
  /// The update status of a view.
  enum Status : int {
    kNoStatus = -1,
    kMustUpdate = 0,
    kUpToDate = 1,
    kOutdated = 3,      ///< A generated view that its extraction reports as not up to date.
    kNeverUpdated = 4,  ///< An untyped view or a pure sketch.
    kReserved = 5,      ///< Counted for a sheet, though no view gets it here.
    kUnreachable = 6,   ///< Outdated, with both its geometry and its 3D model out of reach.
  };
  /// The mode in which a view's own update state counts; in any other only its extraction does.
  static constexpr int kFullMode = 0;

  /// `locked` becomes 1 or 0. E_INVALIDARG for a null view, E_NOINTERFACE for what is no view.
  static HRESULT GetLockStatus(IUnknown* view, int& locked);
  /// A locked view is up to date. With the environment variable "ForceDrawingUpdate", every other must be updated.
  static HRESULT GetViewUpdateStatus(IUnknown* view, int& status, int mode);
  /// Counts the sheet's views by status. `counted` leaves out those without status, those never updated and the purely
  /// interactive ones that are up to date; `stale` covers kOutdated and kUnreachable. `upToDate` becomes 1 when neither
  /// a view nor an extension of the sheet needs an update; when only an extension does, `toUpdate` becomes 1.
  static HRESULT GetSheetUpdateStatus(IUnknown* sheet, int& upToDate, int& counted, int& toUpdate, int& stale,
                                      int& status5, int& status6, int mode);
  /// S_FALSE for a sheet that cannot have extensions; S_OK otherwise, whatever the updates answer.
  static HRESULT UpdateSheetExtensions(const VYXISheet_var& sheet);
};
