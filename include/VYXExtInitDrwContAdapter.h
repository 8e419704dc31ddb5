#pragma once

#include <VYXEvents.h>
#include <VYXIDocPersistencyExits.h>
#include <VYXIProjectFlag.h>
#include <VYXInit.h>

class VYXError;
class VYXIDrwAccessContainer;

/// Base of the extension that starts a drafting container up, when it is created and when its document is opened.
///
/// Derive a data extension of the container's late type, fill the seven hooks, and bind VYXInit, VYXIProjectFlag and
/// VYXIDocPersistencyExits to it through their forwarders. No step stops the host: a failure is logged.
class VYX_TAVREL_EXPORT VYXExtInitDrwContAdapter : public VYXBaseUnknown {
  VYX_CLASS(VYXExtInitDrwContAdapter, VYXBaseUnknown)
 public:
  /// The class is abstract: answers null.
  static VYXBaseUnknown* CreateItself() { return nullptr; }

  /// Builds a container that is still empty, or restores one that was read. A clipboard's container is left alone.
  /// An error that is thrown while the features are restored reaches the caller.
  void Init(unsigned char DestroyExistingData);
  /// What the document's VYXInit answers.
  VYXBaseUnknown_var GetRootContainer(const IID& iid);

  VYXListValVYXUnicodeString GetFlagOnReadEvent();
  VYXListValVYXUnicodeString GetFlagOnWriteEvent();

  /// All four answer S_OK.
  virtual HRESULT ExecuteBeforeLoad(VYXDocument* document);
  virtual HRESULT ExecuteAfterLoad(VYXDocument* document);
  virtual HRESULT ExecuteBeforeSave(VYXDocument* document);
  virtual HRESULT ExecuteAfterSave(VYXDocument* document);

  /// Told true at a creation, when the mirror containers are known to be in order, and false at an open.
  virtual HRESULT SetMirrorContsFlag(bool inOrder) = 0;
  /// The last step, which also runs when an earlier one has failed.
  virtual HRESULT CompleteInit(bool isCreationTime) = 0;
  /// At an open, after the sub-containers and before the mirror containers are initialised.
  virtual HRESULT MigrateLocalRefData(bool DestroyExistingData, int reserved) = 0;
  /// At the open of a document that carries project flags, before its features are restored.
  virtual HRESULT UpgradeApplicativeData(const VYXListValVYXUnicodeString& storedFlags) = 0;
  /// At a creation, for a container without sub-containers. It normally calls CreateContainerDraftingStructure.
  virtual HRESULT BuildContainerStructure() = 0;
  /// Each appends to the list.
  virtual HRESULT AddFlagsOnRead(VYXListValVYXUnicodeString& flags) = 0;
  virtual HRESULT AddFlagsOnWrite(VYXListValVYXUnicodeString& flags) = 0;

 protected:
  /// Creates the annotation, geometry and topology sub-containers. Those made before a failure stay.
  HRESULT CreateContainerDraftingStructure();
  /// Reports the standard's missing fonts to the user as one warning, and then answers E_FAIL.
  HRESULT CheckFonts(IUnknown* standard);

 private:
  bool GetInitContextFromStructure();
  HRESULT PreprocessInit(bool isCreationTime);
  HRESULT OtherInit(bool isCreationTime);
  HRESULT CreateMappingTable(VYXIDrwAccessContainer& access);
  HRESULT RestoreOpened(VYXIDrwAccessContainer& access);
  HRESULT RestoreAll();
  HRESULT Subscribe();
  HRESULT InitLocalRef();
  HRESULT RecordTrilogyAssociation();
  HRESULT UpdateVYXBackStatus();
  static HRESULT ReportWarning(const VYXError* warning);

  void _OnBeforeUndoRedo(VYXNotification* notification);
  void _OnContainerDestruction(VYXCallback callback);

  bool writtenBack_ = false;  ///< The document was written back for an older release.
};
