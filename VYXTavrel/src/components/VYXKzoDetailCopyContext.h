#pragma once

#include <VYXDocument.h>
#include <VYXISpecObject.h>

/// Remembers which details have been copied into one document, in one way. It keeps nothing of the model alive.
class VYXKzoDetailCopyContext {
 public:
  explicit VYXKzoDetailCopyContext(VYXDocument& document) : document_(&document) {}

  /// Null once the document is closed.
  VYXDocument_var GetDocument() const { return document_.Get(); }

  /// What the object is paired with, in either direction; null when that is gone, or does not lie in the document.
  VYXBaseUnknown_var GetCopy(const VYXBaseUnknown_var& object) const;
  /// Replaces the pairs that either was part of.
  void AddCopyPair(const VYXBaseUnknown_var& a, const VYXBaseUnknown_var& b);
  void RemoveCopyPair(const VYXBaseUnknown_var& object);

 private:
  struct Entry {
    VYXBaseUnknown_WR key;  ///< Tells the object from a later one at the same address.
    VYXBaseUnknown_WR partner;
  };

  VYXBaseUnknown_var PartnerOf(const VYXBaseUnknown_var& object) const;

  VYXBaseUnknown_WR document_;
  std::unordered_map<const VYXBaseUnknown*, Entry> pairs_;
};

/// The details that were copied as local references.
class VYXKzoLocalRefCopyContext final : public VYXKzoDetailCopyContext {
 public:
  using VYXKzoDetailCopyContext::VYXKzoDetailCopyContext;
};

/// The details that were pasted on the private sheet.
class VYXKzoSheetPrivCopyContext final : public VYXKzoDetailCopyContext {
 public:
  using VYXKzoDetailCopyContext::VYXKzoDetailCopyContext;

  /// The document's private sheet. When none is known, it is looked for, and then created, in the drawing of the
  /// object's container. Null after a failed check.
  VYXISpecObject_var GetPrivateSheet(const VYXBaseUnknown_var& object);

 private:
  void _InitPrivateSheet(const VYXBaseUnknown_var& object);

  VYXBaseUnknown_WR privateSheet_;
};

/// The context of that class for the object's document, which lasts while it is open. Null after a failed check.
template <class Context>
Context* _GetCopyContext(const VYXBaseUnknown_var& object);

/// The drawing root in the feature's container, or null.
VYXBaseUnknown_var _GetDrawingOfObject(const VYXISpecObject_var& feature);
