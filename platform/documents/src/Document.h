#pragma once

#include <VYXDocument.h>

#include "documents/src/Container.h"

namespace platform {

class Document final : public VYXDocument {
 public:
  static Document* From(const IUnknown* object);

  /// Whether a late type is that of another kind of object than a document, or, for a container of `document`, than a
  /// container: extensions are bound by the type's name, and would be those of the other kind.
  static bool IsTypeOfAnotherKind(std::string_view type, const Document* document = nullptr);
  /// What keeps a text from being the late type of a document, or, for a container of `document`, of a container: it
  /// is empty, holds a zero character (a type is known by its name as a C string, which would end there), or is the
  /// type of another kind of object. Empty when nothing does. Those who make documents and containers, and the reader,
  /// all hold to it.
  static std::string TypeFault(std::string_view type, const Document* document = nullptr);

  explicit Document(std::string_view type);
  ~Document() override;

  /// Deletes all its content, unseen by the journal.
  void Close();

  Container* Compound() const { return compound_; }
  bool IsClipboard() const { return clipboard_; }
  /// The number of a new member: the given one, or else one above all that were given so far.
  unsigned TakeSerial(unsigned wanted) {
    lastSerial_ = wanted != 0 ? std::max(lastSerial_, wanted) : lastSerial_ + 1;
    return wanted != 0 ? wanted : lastSerial_;
  }

  VYXIContainer_var GetCompoundContainer() const override { return compound_; }
  VYXIContainer_var GetRootContainer() const override;
  VYXListValVYXIContainer_var ListContainers() const override;
  bool IsUnderRemove() const override { return closing_; }

  /// The project flags of the file that it was read from.
  VYXListValVYXUnicodeString storedFlags;
  /// Whether the journal passes over its changes: a clipboard, or a document that is being read or closed.
  bool unjournaled = false;
  /// Whether the undo history holds one of its changes.
  bool inHistory = false;
  /// How often one of its features is an instance of a feature of another document, or has an instance in another
  /// one. While there is none, a change to one of its features reaches no other document through a chain of instances.
  int instancesAcross = 0;

 private:
  bool clipboard_;
  bool closing_ = false;
  unsigned lastSerial_ = 0;
  VYXHandle<Container> compound_;
};

}  // namespace platform
