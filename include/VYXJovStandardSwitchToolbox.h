#pragma once

#include <VYXIContainer.h>
#include <VYXIDftStdProvider.h>

/// Changes the drafting standard of a whole document, given any of its containers or features.
///
/// S_FALSE means that nothing changed: the standard has no sound file, or a container in use refuses it for its lower
/// version. A failure, and any call on a clipboard document, gives E_UNEXPECTED.
class VYX_TAVREL_EXPORT VYXJovStandardSwitchToolbox {
 public:
  static HRESULT CheckStdCanBeImported(VYXBaseUnknown* context, const VYXUnicodeString& name, DFTImportType type);
  /// Switches to the standard. The drawing loses its custom formats, and a sheet whose format the standard lacks takes
  /// the default one.
  static HRESULT ImportDftStandard(VYXBaseUnknown* context, const VYXUnicodeString& name);
  /// The same, for a container that has no standard yet.
  static HRESULT InitializeDftStandard(VYXIContainer* container, const VYXUnicodeString& name);
  /// Gives a new container the standard that the document shares; S_FALSE when there is none, or it is in use itself.
  static HRESULT SmartInitializeDftStandard(VYXIContainer* container);
  /// Imports the current standard again from its file. A sheet whose format it lacks keeps its size.
  static HRESULT UpgradeDftStandard(VYXBaseUnknown* context);
};
