#pragma once

#include <VYXHandle.h>

/// Makes a view the active one, and decides which views of a sheet the user can pick.
class VYX_TAVREL_EXPORT VYXKzoViewActivationToolbox {
 public:
  enum class VYXKzoActivationMode { Activate = 1, Deactivate = 2 };
  enum class VYXKzoActivationState {
    Closing = 0,    ///< A deactivation closes the view's sketch; the drawing gets no converter.
    Notifying = 1,  ///< As Silent, and the view's make-up tells of its new status.
    Silent = 2,     ///< An activation opens the sketch; a view of the current sheet gives the drawing its converter.
  };

  /// The pick modes of a sheet. Any other number means kPickViews.
  static constexpr int kPickBackground = 0;
  static constexpr int kPickViews = 1;
  static constexpr int kPickNothing = 2;

  /// While the background view is active it alone can be picked.
  static HRESULT SetActivationState(IUnknown* view, VYXKzoActivationMode mode, VYXKzoActivationState state);
  /// Stores and dispatches the pick attribute of every view of the sheet.
  static HRESULT SetPickMode(IUnknown* sheet, const int& pickMode);

  /// Shows a view or make-up as pickable, without storing that.
  static HRESULT ForceVisuPick(const VYXBaseUnknown_var& object);
  /// Shows it with its stored pick attribute again.
  static HRESULT ResetVisuPick(const VYXBaseUnknown_var& object);
};
