#pragma once

#include <VYXDocument.h>
#include <VYXIDrawing.h>

#include <string>
#include <vector>

/// Fails the test for each rule of the model that the document of a drawing breaks.
void ExpectSoundModel(const VYXIDrawing_var& drawing);

/// What a user would see of a drawing, read through its ordinary interfaces. The drawing may be damaged.
std::string Appearance(const VYXIDrawing_var& drawing);

/// Every container of a document and every feature in it, in their order, with each attribute that the feature modeler
/// lists for it: its name, kind, whether it is set, whether it is the feature's own, and its value, doubles by their
/// bits and texts by their bytes. Two models that the feature API cannot tell apart have the same census.
///
/// It shows the document as a save keeps it: without its links to other documents; with a reference that the save
/// passes over replaced by the nearest feature of the chain that it keeps, or the start-up; and with what a feature
/// reads through the references passed over as the feature's own, but for their components, which are none.
std::string Census(const VYXDocument_var& document);

/// The model of a document as the feature API shows it: each container, and each feature where it lies, with its
/// reference and the attributes that it holds itself, links by the features that they name. Taken before a step of
/// another document, it tells what that step may change here: a feature that the step deletes is cut from the links to
/// it, and an instance of it becomes an instance of its start-up that holds as its own what it read through its
/// references, but for components, which it no longer reads. What a feature reads through another document may
/// change with that document, so only what a feature holds is compared.
class OwnModel {
 public:
  explicit OwnModel(const VYXDocument_var& document);
  ~OwnModel();
  OwnModel(const OwnModel&);
  OwnModel& operator=(const OwnModel&);

  /// The parts of the rule that the deletions met.
  struct Cuts {
    bool link = false;       ///< A link to a deleted feature was cut.
    bool value = false;      ///< An instance took over a value that it read through.
    bool component = false;  ///< An instance no longer reads a component.
  };

  /// What the deletions made since it was taken leave of it, and, when asked, which parts of the rule that took.
  OwnModel AfterDeletions(Cuts* cuts = nullptr) const;
  bool operator==(const OwnModel& other) const;
  /// A line for each container, feature and attribute that it holds, for a failure message.
  std::string Show() const;

 private:
  struct Seen;
  std::vector<Seen> seen_;
};

/// Whether a save keeps what the container holds: it lies in none whose content lasts for the session.
bool KeepsContent(VYXBaseUnknown_var container);
/// Whether a save of the document keeps the feature.
bool IsSavedWith(const VYXISpecObject_var& feature, const VYXDocument* document);

inline VYXDocument_var DocumentOf(const VYXILinkableObject_var& object) { return object->GetDocument(); }

/// Fails the test for each feature of the documents that breaks a rule of chains and components, which no undo, redo,
/// abort or roll-back may break, whatever changed outside the history meanwhile: a feature lists no two attributes of
/// one name; a component is held by one feature, the one that its father names; the references of a feature lead to
/// its start-up, without a cycle. The message names the feature, and its document by its place among these. False
/// when the references of a feature do not lead to its start-up: the feature modeler would follow them for ever, as
/// when the documents close.
bool ExpectSoundChains(const std::vector<VYXDocument_var>& documents);
