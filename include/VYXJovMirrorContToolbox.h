#pragma once

#include <VYXISpecObject.h>

/// Finds one's way among the containers that hold the details copied from other documents.
///
/// Each copied detail lies in a mirror container of its own. The mirror containers that a drafting container uses are
/// the members of its local-reference container. An `object` is a container or a feature in it; whatever is handed
/// out comes with a reference for the caller.
class VYX_TAVREL_EXPORT VYXJovMirrorContToolbox {
 public:
  /// S_OK when a mirror container has its two sub-containers, S_FALSE when it has neither, E_FAIL otherwise.
  static HRESULT CheckInternalStructure(VYXIContainer* container);
  /// Creates the two sub-containers, without looking whether they exist. E_FAIL for what is no mirror container.
  static HRESULT CreateInternalStructure(VYXIContainer* container);

  /// The local-reference container, which is created when it is missing. E_FAIL in a clipboard.
  static HRESULT GetAssociatedLocalRefCont(IUnknown* object, const IID& iid, void** result);
  /// The same without creation: S_FALSE and null when there is none.
  static HRESULT RetrieveAssociatedLocalRefCont(IUnknown* object, const IID& iid, void** result);
  /// Appends the mirror containers that a drafting container uses.
  static HRESULT GetAllAssociatedMirrorConts(VYXIContainer* container, VYXListValVYXBaseUnknown_var& mirrors);
  /// The drafting container that uses a mirror container.
  static HRESULT GetAssociatedDrwCont(IUnknown* object, const IID& iid, void** result);

  /// Cuts the copied details that the feature's container uses from their originals, and appends them to the list, if
  /// any. Those without ditto are deleted instead. S_FALSE when none was isolated.
  static HRESULT IsolateAllMirrorContsInDocument(const VYXISpecObject_var& feature,
                                                 VYXListValVYXBaseUnknown_var* isolated = nullptr);

 private:
  enum class Lookup { GetOrCreate, Retrieve };

  static HRESULT GetAssociatedLocalRefCont(IUnknown* object, const IID& iid, void** result, Lookup lookup);
};
