#include <LifeCycleObject.h>
#include <VYXDftStandardServices.h>
#include <VYXDocumentServices.h>
#include <VYXFormat.h>
#include <VYXICutAndPastable.h>
#include <VYXIDescendants.h>
#include <VYXIHuxParmFactory.h>
#include <VYXRollbackScope.h>
#include <VYXSession.h>
#include <VYXSessionUndo.h>
#include <VYXSpecInstanceServices.h>
#include <VYXSpecObjServices.h>
#include <VYXSystem.h>
#include <VYXXebSUHandler.h>

#include <cstring>
#include <numbers>

#include "Files.h"
#include "OwnProcess.h"
#include "Patterns.h"
#include "SessionTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum VYXAttrKind;

const VYXAttrKey kNumber = VYXISpecAttrKey::Intern("Number", Integer);
const VYXAttrKey kLabel = VYXISpecAttrKey::Intern("Label", String);
const VYXAttrKey kReals = VYXISpecAttrKey::Intern("Reals", List, Double);
const VYXAttrKey kPeer = VYXISpecAttrKey::Intern("Peer", Link);
const VYXAttrKey kShared = VYXISpecAttrKey::Intern("Shared", List, Component);
const VYXAttrKey kOwn = VYXISpecAttrKey::Intern("Own", List, Component);
const VYXStartUpRegistration kNode(
    {"Test.feat", "Node", nullptr, {{kNumber, 5}, {kLabel}, {kReals}, {kPeer}, {kShared}, {kOwn}}, {"Own"}});

class Features : public SessionTest {
 protected:
  static VYXIContainer_var NewContainer(const VYXDocument_var& document) {
    return VYXIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("Nodes", "");
  }

  VYXISpecObject_var Node(const VYXISpecObject_var& father = nullptr, VYXAttrKey list = kShared) {
    VYXISpecObject_var node;
    VYXXebSUHandler("`Node`#1@`Test.feat`").Instantiate(node, container_);
    if (father) father->SetSpecObject(list, node);
    return node;
  }
  static void Delete(const VYXBaseUnknown_var& object) { LifeCycleObject_var(object)->remove(); }
  std::string Describe() const { return VYXDocumentServices::Describe(document_); }

  VYXDocument_var document_ = VYXDocumentServices::New("Test");
  VYXIContainer_var container_ = NewContainer(document_);
};

TEST_F(Features, WritesThatWouldBreakTheModelAreRefused) {
  const VYXISpecObject_var root = Node();
  const VYXISpecObject_var child = Node(root);
  const VYXISpecObject_var other = Node();
  const VYXISpecObject_var foreign = other->Instantiate(NewContainer(VYXDocumentServices::New("Test")));
  const std::string before = Describe();

  EXPECT_EQ(root->SetString(kNumber, "another kind"), E_FAIL);
  EXPECT_EQ(root->SetInteger(VYXISpecAttrKey::Intern("Missing", Integer), 1), E_FAIL);
  EXPECT_EQ(other->SetSpecObject(kShared, child), E_FAIL) << "two fathers";
  EXPECT_EQ(child->SetSpecObject(kShared, root), E_FAIL) << "its own ancestor";
  EXPECT_EQ(root->SetSpecObject(kShared, foreign), E_FAIL) << "another document";
  EXPECT_EQ(root->InsertSpecObject(kShared, other, 3), E_FAIL);
  EXPECT_EQ(root->GetStartUp()->SetInteger(kNumber, 1), E_FAIL);
  EXPECT_EQ(VYXSpecObjServices::PlugInstanceToReference(root, root), E_FAIL);
  EXPECT_EQ(Describe(), before);
}

TEST_F(Features, AnInstanceReadsThroughUntilItIsWrittenTo) {
  const VYXISpecObject_var reference = Node();
  const VYXISpecObject_var shared = Node(reference);
  const VYXISpecObject_var own = Node(reference, kOwn);
  const VYXISpecObject_var instance = reference->Instantiate(container_);
  EXPECT_EQ(instance->GetInteger(kNumber), 5);
  reference->SetInteger(kNumber, 6);
  EXPECT_EQ(instance->GetInteger(kNumber), 6);
  instance->SetInteger(kNumber, 7);
  EXPECT_EQ(reference->GetInteger(kNumber), 6);
  instance->Unset(kNumber);
  EXPECT_EQ(instance->GetInteger(kNumber), 6);

  EXPECT_THAT(instance->GetSpecObjects(kShared), ElementsAre(shared));
  EXPECT_EQ(instance->GetSpecObject(kOwn, 1)->GetReference(), own);
  EXPECT_THAT(VYXSpecObjServices::ListInstances(reference), ElementsAre(instance));
}

TEST_F(Features, AComponentThatIsAnInstanceOfItsFatherIsInstantiatedOnce) {
  const VYXISpecObject_var reference = Node();
  const VYXISpecObject_var instance = reference->Instantiate(container_);
  ASSERT_EQ(reference->InsertSpecObject(kOwn, instance, 0), S_OK);
  const VYXISpecObject_var second = reference->Instantiate(container_);
  ASSERT_TRUE(second);
  const VYXISpecObject_var component = second->GetSpecObject(kOwn, 1);
  EXPECT_EQ(component->GetReference(), instance);
  EXPECT_FALSE(component->IsLocallyValuated(kOwn)) << "it reads its own components through";
}

TEST_F(Features, ADeletionTakesComponentsInstancesAndLinksButSparesOtherDocuments) {
  const VYXISpecObject_var doomed = Node();
  const VYXISpecObject_var child = Node(doomed);
  const VYXISpecObject_var watcher = Node();
  watcher->SetSpecObject(kPeer, child);
  doomed->SetString(kLabel, "kept abroad");
  const VYXISpecObject_var instance = doomed->Instantiate(container_);
  const VYXISpecObject_var abroad = doomed->Instantiate(NewContainer(VYXDocumentServices::New("Test")));
  EXPECT_THAT(child->ListPointingObjects(IID_VYXISpecObject), ElementsAre(doomed, watcher));

  Delete(doomed);
  EXPECT_TRUE(doomed->IsNull() && child->IsNull() && instance->IsNull());
  EXPECT_THAT(container_->GetMembers(IID_VYXISpecObject), ElementsAre(watcher));
  EXPECT_FALSE(watcher->IsValuated(kPeer));
  EXPECT_EQ(watcher->SetSpecObject(kPeer, child), E_FAIL);
  EXPECT_EQ(abroad->GetString(kLabel), "kept abroad");
}

TEST_F(Features, MembersComeInTheOrderOfTheirCreationWhateverTheirType) {
  const VYXISpecObject_var first = Node();
  const VYXIHuxParm_var angle = VYXIHuxParmFactory_var(container_)->CreateAngle("Angle", 0);
  const VYXIContainer_var inner = VYXIFactoryOfContainers_var(container_)->CreateContainer("Inner", "");
  const VYXISpecObject_var last = Node();
  EXPECT_THAT(container_->GetMembers(IID_LifeCycleObject), ElementsAre(first, angle, inner, last));
  EXPECT_THAT(container_->GetMembers("VYXIHuxParm"), ElementsAre(angle));

  EXPECT_EQ(angle->Valuate("90 deg"), S_OK);
  EXPECT_EQ(angle->Valuate("3 mm"), E_FAIL);
  EXPECT_DOUBLE_EQ(angle->AsReal(), std::numbers::pi / 2);
}

TEST_F(Features, AStartUpThatGivesAnAttributeTwoKindsMakesNoFeature) {
  const auto number = [](VYXAttrKind kind) { return VYXISpecAttrKey::Intern("Num", kind); };
  static const VYXStartUpRegistration base({"Test.feat", "Numbered", nullptr, {{number(Integer), 1}}});
  static const VYXStartUpRegistration retyped({"Test.feat", "Retyped", "Numbered", {{number(String)}}});
  static const VYXStartUpRegistration twice({"Test.feat", "Twice", nullptr, {{number(Integer)}, {number(Double)}}});
  static const VYXStartUpRegistration renumbered({"Test.feat", "Renumbered", "Numbered", {{number(Integer), 2}}});
  const struct {
    const char* type;
    const char* refusal;  ///< Null for a type that makes features.
  } cases[] = {
      {"Retyped", "Start-up \"Retyped\" gives \"Num\" two kinds"},
      {"Twice", "Start-up \"Twice\" gives \"Num\" two kinds"},
      {"Renumbered", nullptr},  // one kind, another value
      {"Numbered", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    for (int attempt = 0; attempt < 2; ++attempt) {
      VYXISpecObject_var feature;
      const HRESULT result = VYXXebSUHandler(c.type, "Test.feat").Instantiate(feature, container_);
      ExpectChecks(c.refusal != nullptr && attempt == 0 ? std::vector<std::string>{c.refusal}
                                                        : std::vector<std::string>{});  // said once
      if (c.refusal != nullptr) {
        EXPECT_EQ(result, E_FAIL);
        EXPECT_FALSE(feature);
        continue;
      }
      ASSERT_EQ(result, S_OK);
      ASSERT_THAT(feature->ListAttrKeys(), ElementsAre(number(Integer)));
      EXPECT_EQ(feature->GetInteger(number(Integer)), std::string_view(c.type) == "Renumbered" ? 2 : 1);
    }
  }
}

TEST_F(Features, APasteThatWouldLoseAValueIsRefusedWithTheModelAsItWas) {
  // A cut feature remembers its reference, which may since have given one of its names another kind.
  SpecBindNativeFormat("Nodes");
  const VYXICutAndPastable_var clipboard(container_);
  const VYXFormat* format = clipboard->ListExtractFormats()[1];
  const VYXISpecObject_var reference = Node();
  const VYXISpecObject_var instance = reference->Instantiate(container_, "I");
  instance->SetInteger(instance->AddAttribute("x", Integer), 3);
  VYXListValVYXBaseUnknown_var boundary, selection{instance};
  clipboard->BoundaryExtract(boundary, &selection, format);
  const VYXListValVYXBaseUnknown_var copies = clipboard->Extract(boundary, format);
  ASSERT_EQ(copies.Size(), 1);
  clipboard->Remove(boundary, format);

  VYXListValVYXBaseUnknown_var targets;
  const auto paste = [&] {
    const VYXUndoTransaction transaction;
    return clipboard->Paste(copies, &targets, format);
  };
  ASSERT_EQ(paste().Size(), 1) << "pasted while the name is free";
  VYXSessionUndo::Undo();
  ASSERT_NE(reference->AddAttribute("x", Double), nullptr);
  const std::string before = Describe();
  EXPECT_EQ(paste().Size(), 0);
  EXPECT_EQ(Describe(), before);
  EXPECT_EQ(VYXSessionUndo::Undo(), S_OK) << "the refused paste left nothing to undo";
  EXPECT_EQ(Describe(), before);
}

TEST_F(Features, ACopyThatWouldLoseWhereItCameFromIsRefusedAndTheClipboardKeepsWhatItHeld) {
  // A copy in the clipboard remembers the attribute that held it, which its reference may have added as another kind.
  SpecBindNativeFormat("Nodes");
  const VYXICutAndPastable_var clipboard(container_);
  const VYXFormat* format = clipboard->ListExtractFormats()[1];
  const auto copy = [&](const VYXISpecObject_var& feature) {
    VYXListValVYXBaseUnknown_var boundary, selection{feature};
    clipboard->BoundaryExtract(boundary, &selection, format);
    return clipboard->Extract(boundary, format);
  };
  const auto documents = [] { return VYXSession::GetPtrSession()->GetDocuments().Size(); };
  const VYXListValVYXBaseUnknown_var held = copy(Node());
  ASSERT_EQ(held.Size(), 1);
  const int before = documents();

  const VYXISpecObject_var reference = Node();
  ASSERT_NE(reference->AddAttribute("_CopiedFromAttribute", Integer), nullptr);
  EXPECT_EQ(copy(reference->Instantiate(container_)).Size(), 0);
  EXPECT_EQ(documents(), before) << "the refused copy leaves no clipboard of its own";
  VYXListValVYXBaseUnknown_var targets;
  EXPECT_EQ(clipboard->Paste(held, &targets, format).Size(), 1) << "the clipboard still holds what it held";
}

using Undo = Features;

TEST_F(Undo, EveryKindOfChangeIsUndoneAndRedone) {
  const VYXISpecObject_var root = Node();
  const VYXISpecObject_var a = Node(root);
  const VYXISpecObject_var b = Node(root);
  VYXISpecObject_var instance;
  VYXIContainer_var inner;
  const std::function<void()> edits[] = {
      [&] { a->SetSpecObject(kPeer, b), a->SetDouble(kReals, 0.1), a->SetName("A"); },
      [&] { root->SetSpecObject(kShared, b, 1); },
      [&] { b->SetBoolean(b->AddAttribute("Added", Boolean), true), a->Unset(kPeer); },
      [&] { instance = a->Instantiate(inner = VYXIFactoryOfContainers_var(container_)->CreateContainer("Inner", "")); },
      [&] { VYXSpecObjServices::PlugInstanceToReference(instance, b); },
      [&] { Delete(root); },
      [&] { Delete(inner); },
  };
  std::vector<std::string> states{Describe()};
  for (const auto& edit : edits) {
    const VYXUndoTransaction transaction;
    edit();
    EXPECT_NE(Describe(), states.back());
    states.push_back(Describe());
  }
  for (const std::string& state : states | std::views::reverse | std::views::drop(1)) {
    EXPECT_EQ(VYXSessionUndo::Undo(), S_OK);
    EXPECT_EQ(Describe(), state);
  }
  EXPECT_EQ(VYXSessionUndo::Undo(), S_FALSE);
  EXPECT_EQ(a->GetFather(), root) << "the same features come back";
  for (const std::string& state : states | std::views::drop(1)) {
    EXPECT_EQ(VYXSessionUndo::Redo(), S_OK);
    EXPECT_EQ(Describe(), state);
  }
}

TEST_F(Undo, AnAbortOrARollBackLeavesNoTrace) {
  const VYXISpecObject_var node = Node();
  const std::string before = Describe();
  EXPECT_ANY_THROW({
    const VYXUndoTransaction transaction;
    Delete(node);
    VYXISpecObject_var()->GetName();
  });
  {
    const VYXRollbackScope outer;
    VYXRollbackScope inner;
    Node(node);
    inner.Commit();
  }
  EXPECT_EQ(Describe(), before);
  EXPECT_EQ(VYXSessionUndo::Undo(), S_FALSE);
  EXPECT_EQ(VYXSessionUndo::Redo(), S_FALSE);
}

TEST_F(Undo, AChangeOutsideATransactionJoinsTheLastAndAClosedDocumentResetsTheHistory) {
  const std::string before = Describe();
  VYXSessionUndo::OpenTransaction();
  const VYXISpecObject_var node = Node();
  VYXSessionUndo::CloseTransaction();
  Node(node);
  VYXDocumentServices::Close(VYXDocumentServices::New("Unconcerned"));
  EXPECT_EQ(VYXSessionUndo::Undo(), S_OK);
  EXPECT_EQ(Describe(), before);

  VYXDocumentServices::Close(document_);
  EXPECT_EQ(VYXSessionUndo::Redo(), S_FALSE);
}

class Files : public Features {
 protected:
  /// A feature E of another document, an instance of a feature K here, which a save passes over.
  static VYXISpecObject_var PassedOver(const VYXDocument_var& other, const VYXISpecObject_var& kept) {
    kept->SetName("K");
    return kept->Instantiate(NewContainer(other), "E");
  }

  const std::string path_ = TemporaryPath("test.xml");
};

TEST_F(Files, EveryValueSurvivesExactly) {
  // Runs of backslashes are unescaped a block at a time.
  const VYXUnicodeString text =
      std::string(" <\"a\" & \\0\\>\n\t\r\x01 é\0 ", 21) + std::string(17, '\\') + '\0' + std::string(8, '\\') + "0";
  const double reals[] = {0.1, -1.0 / 3, 5e-324, 1.7976931348623157e308, HUGE_VAL};
  const VYXISpecObject_var root = Node();
  root->SetName(text);
  root->SetString(kLabel, text);
  for (const double real : reals) root->SetDouble(kReals, real);
  root->SetSpecObject(kPeer, Node(root)->Instantiate(container_));
  root->AddAttribute("Unset", List, Link);
  const std::string saved = Describe();

  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
  ASSERT_EQ(VYXDocumentServices::Open(path_, document_), S_OK);
  EXPECT_EQ(Describe(), saved);
  const VYXISpecObject_var read = VYXSpecGetFirstObject(document_->GetRootContainer(), IID_VYXISpecObject);
  EXPECT_EQ(read->GetString(kLabel), text);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(read->GetDouble(kReals, i + 1), reals[i]);
  EXPECT_EQ(read->GetSpecObject(kPeer)->GetReference(), read->GetSpecObject(kShared, 1));
}

TEST_F(Files, AnInstanceOfAnotherDocumentsFeatureIsSavedWithItsValues) {
  const VYXISpecObject_var reference = Node();
  reference->SetInteger(kNumber, 42);
  const VYXDocument_var other = VYXDocumentServices::New("Test");
  reference->Instantiate(NewContainer(other))->SetSpecObject(kPeer, reference);

  ASSERT_EQ(VYXDocumentServices::SaveAs(other, path_), S_OK);
  ASSERT_EQ(VYXDocumentServices::Open(path_, document_), S_OK);
  const VYXISpecObject_var read = VYXSpecGetFirstObject(document_->GetRootContainer(), IID_VYXISpecObject);
  EXPECT_EQ(read->GetInteger(kNumber), 42);
  EXPECT_FALSE(read->IsValuated(kPeer));
}

TEST_F(Files, AnInstanceOfAnotherDocumentsChainIsSavedWithEachValueOnce) {
  const VYXISpecObject_var first = Node();
  first->SetInteger(kNumber, 41);
  first->SetString(kLabel, "first");
  const VYXISpecObject_var second = first->Instantiate(container_);
  second->SetInteger(kNumber, 42);
  const VYXDocument_var other = VYXDocumentServices::New("Test");
  const VYXISpecObject_var instance = second->Instantiate(NewContainer(other));
  // The instance added it first, and reads the value that its reference gave it since.
  instance->AddAttribute("Late", Integer);
  second->SetInteger(second->AddAttribute("Late", Integer), 43);

  const std::string described = VYXDocumentServices::Describe(other);
  for (const char* name : {"Number", "Label", "Late"}) {
    const std::string element = VYXFormatText("<a n=\"%s\"", name);
    std::size_t count = 0;
    for (std::size_t at = 0; (at = described.find(element, at)) != std::string::npos; at += element.size()) ++count;
    EXPECT_EQ(count, 1) << name;
  }
  ASSERT_EQ(VYXDocumentServices::SaveAs(other, path_), S_OK);
  ASSERT_EQ(VYXDocumentServices::Open(path_, document_), S_OK);
  const VYXISpecObject_var read = VYXSpecGetFirstObject(document_->GetRootContainer(), IID_VYXISpecObject);
  EXPECT_EQ(read->GetInteger(kNumber), 42);
  EXPECT_EQ(read->GetString(kLabel), "first");
  EXPECT_EQ(read->GetInteger(read->GetAttrKey("Late")), 43);
}

/// What the features of a document read of their components, by name: whether each attribute is valued, and what it
/// holds.
std::string ComponentsRead(const VYXDocument_var& document) {
  const auto name = [](const VYXISpecObject_var& feature) { return feature ? feature->GetName().Utf8() : "none"; };
  std::string read;
  for (const VYXIContainer_var& container : document->ListContainers()) {
    for (const VYXISpecObject_var feature : container->GetMembers(IID_VYXISpecObject)) {
      read += name(feature) + ':';
      for (const VYXAttrKey key : feature->ListAttrKeys()) {
        if (!key->HoldsComponents()) continue;
        read += ' ' + key->GetName().Utf8() + (feature->IsValuated(key) ? "=" : " unset") + '[';
        for (const VYXISpecObject_var& held : feature->GetSpecObjects(key)) read += name(held) + ' ';
        read += ']';
      }
      read += '\n';
    }
  }
  return read;
}

TEST_F(Files, WhatAnInstanceReadsThroughAnotherDocumentIsSavedComponentsIncluded) {
  enum Shape { EmptiedList, ListOfADeletedOne, OneComponent, ListOfOne };
  for (const Shape shape : {EmptiedList, ListOfADeletedOne, OneComponent, ListOfOne}) {
    const VYXDocument_var other = VYXDocumentServices::New("Test");
    const VYXIContainer_var abroad = NewContainer(other);
    const auto node = [&](const char* name, const VYXIContainer_var& container) {
      VYXISpecObject_var feature;
      VYXXebSUHandler("`Node`#1@`Test.feat`").Instantiate(feature, container, name);
      return feature;
    };
    if (shape == EmptiedList || shape == ListOfADeletedOne) {
      // In the other document, a list is valued and empty; here, an instance of an instance reads it.
      const VYXISpecObject_var far = node("far", abroad);
      const VYXISpecObject_var gone = node("gone", abroad);
      far->InsertSpecObject(kShared, gone, 0);
      if (shape == EmptiedList) far->RemovePosition(kShared, 1);
      if (shape == ListOfADeletedOne) Delete(gone);
      far->Instantiate(container_, "inst")->Instantiate(container_, "inst2");
    } else {
      // The chain of references leaves the document and comes back to a component of it.
      const VYXISpecObject_var a = node("a", container_);
      const VYXISpecObject_var component = node("C", container_);
      if (shape == OneComponent) {
        a->SetSpecObject(a->AddAttribute("One", Component), component);
      } else {
        a->InsertSpecObject(kShared, component, 0);
      }
      a->Instantiate(abroad, "E")->Instantiate(container_, "I")->Instantiate(container_, "I2");
    }
    const std::string read = ComponentsRead(document_);
    constexpr const char* kReadByTheLast[] = {"inst2: Shared=[]", "inst2: Shared=[]", "One=[C ]", "I2: Shared=[C ]"};
    ASSERT_THAT(read, HasSubstr(kReadByTheLast[shape]));

    ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK) << shape;
    VYXDocument_var opened;
    ASSERT_EQ(VYXDocumentServices::Open(path_, opened), S_OK) << shape;
    EXPECT_EQ(ComponentsRead(opened), read) << shape;
    if (shape == OneComponent || shape == ListOfOne) {
      // The instance of E is saved as one of the nearest feature of its chain that the file keeps.
      const VYXISpecObject_var instance = VYXSpecGetFirstObject(opened->GetRootContainer(), IID_VYXISpecObject);
      EXPECT_EQ(VYXSpecObjServices::ListInstances(instance).Size(), 1) << shape;
    }
    VYXDocumentServices::Close(opened);
    VYXDocumentServices::Close(other);
    VYXDocumentServices::Close(document_);
    document_ = VYXDocumentServices::New("Test");
    container_ = NewContainer(document_);
  }
}

/// What the features of a document list of their attributes, in their order, by name: the value of each integer, and
/// whether any other is valued; then their components, in the order in which they give them.
std::string AttributesRead(const VYXDocument_var& document) {
  std::string read;
  for (const VYXIContainer_var& container : document->ListContainers()) {
    for (const VYXISpecObject_var feature : container->GetMembers(IID_VYXISpecObject)) {
      read += feature->GetName().Utf8() + ':';
      for (const VYXAttrKey key : feature->ListAttrKeys()) {
        read += ' ' + key->GetName().Utf8();
        if (!feature->IsValuated(key)) continue;
        read += '=' + (key->GetKind() == Integer ? std::to_string(feature->GetInteger(key)) : std::string("set"));
      }
      read += ';';
      VYXListValVYXISpecObject_var components;
      VYXIDescendants_var(feature)->GetDirectChildren(IID_VYXISpecObject, components);
      for (const VYXISpecObject_var& component : components) read += ' ' + component->GetName().Utf8();
      read += '\n';
    }
  }
  return read;
}

/// The same, after a save and an open.
std::string AttributesReadOnceReopened(const VYXDocument_var& document, const std::string& path) {
  if (VYXDocumentServices::SaveAs(document, path) != S_OK) return "not saved";
  VYXDocument_var opened;
  if (VYXDocumentServices::Open(path, opened) != S_OK) return "not opened";
  const std::string read = AttributesRead(opened);
  VYXDocumentServices::Close(opened);
  return read;
}

// An instance in one document reads through its reference in another, which the history may not hold: what changes
// there meanwhile joins the history, so that no undo or redo gives a feature an attribute of two kinds.

TEST_F(Files, ARedoMeetsNoNameThatAnInstanceAbroadGaveAnotherKindMeanwhile) {
  const VYXISpecObject_var reference = Node();
  const VYXDocument_var other = VYXDocumentServices::New("Test");
  const VYXISpecObject_var instance = reference->Instantiate(NewContainer(other), "I");  // Outside the history.
  {
    const VYXUndoTransaction transaction;
    reference->SetInteger(reference->AddAttribute("x", Integer), 7);
  }
  ASSERT_EQ(VYXSessionUndo::Undo(), S_OK);
  ASSERT_NE(instance->AddAttribute("x", Double), nullptr);
  EXPECT_EQ(VYXSessionUndo::Redo(), S_FALSE) << "the change abroad ends the redo that would clash with it";
  const std::string read = AttributesRead(other);
  EXPECT_THAT(read, HasSubstr("I: Number=5 Label Reals Peer Shared Own x;"));
  EXPECT_EQ(instance->GetAttrKey("x")->GetKind(), Double);
  EXPECT_EQ(AttributesReadOnceReopened(other, path_), read);
  VYXDocumentServices::Close(other);
}

TEST_F(Files, ARedoOffersNoLinkToAFeatureThatAnotherDocumentDeletedMeanwhile) {
  const VYXDocument_var other = VYXDocumentServices::New("Test");
  VYXISpecObject_var target;
  VYXXebSUHandler("Node", "Test.feat").Instantiate(target, NewContainer(other));
  const VYXISpecObject_var watcher = Node();
  {
    const VYXUndoTransaction transaction;
    ASSERT_EQ(watcher->SetSpecObject(kPeer, target), S_OK);
  }
  ASSERT_EQ(VYXSessionUndo::Undo(), S_OK);
  Delete(target);  // Outside any transaction.
  EXPECT_EQ(VYXSessionUndo::Redo(), S_FALSE) << "a redo would answer S_OK without the link";
  EXPECT_FALSE(watcher->IsValuated(kPeer));
  VYXDocumentServices::Close(other);
}

TEST_F(Files, AnUndoBringsNoInstanceBackOntoAReferenceThatGaveItsNameAnotherKindMeanwhile) {
  const struct {
    const char* then;
    std::function<void(const VYXISpecObject_var& instance, const VYXDocument_var& other)> apply;
  } cases[] = {
      {"nothing", [](const VYXISpecObject_var&, const VYXDocument_var&) {}},
      {"a replug to its start-up",
       [](const VYXISpecObject_var& instance, const VYXDocument_var&) {
         EXPECT_EQ(VYXXebReplugToStartUp(instance, VYXReplugFrom::AnyReference, false), S_OK);
       }},
      {"a close of the reference's document",
       [](const VYXISpecObject_var&, const VYXDocument_var& other) {
         EXPECT_EQ(VYXDocumentServices::Close(other), S_OK);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.then);
    VYXSessionUndo::Reset();
    const VYXDocument_var other = VYXDocumentServices::New("Test");
    VYXISpecObject_var reference;
    VYXXebSUHandler("Node", "Test.feat").Instantiate(reference, NewContainer(other));
    reference->SetInteger(kNumber, 7);
    const VYXISpecObject_var instance = reference->Instantiate(container_, "I");
    instance->SetInteger(instance->AddAttribute("z", Integer), 1);
    {
      const VYXUndoTransaction transaction;
      Delete(instance);
    }
    ASSERT_NE(reference->AddAttribute("z", Double), nullptr);  // Outside any transaction, where "z" is free again.
    ASSERT_EQ(VYXSessionUndo::Undo(), S_OK);
    EXPECT_EQ(reference->GetAttrKey("z"), nullptr) << "undone with the deletion";

    // What it reads through its reference is kept wherever it goes.
    c.apply(instance, other);
    const std::string read = AttributesRead(document_);
    EXPECT_THAT(read, HasSubstr("I: Number=7 Label Reals Peer Shared Own z=1;"));
    EXPECT_EQ(AttributesReadOnceReopened(document_, path_), read);
    VYXDocumentServices::Close(other);
    Delete(instance);
  }
}

TEST_F(Files, AnInstanceOfAnotherDocumentsChainListsItsAttributesInTheirOrderOnceOpened) {
  const VYXDocument_var other = VYXDocumentServices::New("Test");
  const VYXISpecObject_var passed = PassedOver(other, Node());
  passed->SetInteger(passed->AddAttribute("Far", Integer), 1);
  const VYXISpecObject_var instance = passed->Instantiate(container_, "I");
  // It adds one of its own before it writes the one that it reads through, and has its components in the order of its
  // attributes, which is not that of the keys.
  instance->SetInteger(instance->AddAttribute("Near", Integer), 2);
  instance->SetInteger(instance->GetAttrKey("Far"), 3);
  Node(instance, kOwn)->SetName("x");
  Node(instance, kShared)->SetName("y");
  const std::string read = AttributesRead(document_);
  ASSERT_THAT(read, HasSubstr("I: Number=5 Label Reals Peer Shared=set Own=set Far=3 Near=2; x y\n"));
  EXPECT_EQ(AttributesReadOnceReopened(document_, path_), read);
  VYXDocumentServices::Close(other);
}

TEST_F(Files, AnAttributeAddedWithoutAValueToAFeaturePassedOverIsSavedWithTheInstanceThatReadsIt) {
  const VYXDocument_var other = VYXDocumentServices::New("Test");
  const VYXISpecObject_var passed = PassedOver(other, Node());
  passed->AddAttribute("Bare", List, Link);
  passed->Instantiate(container_, "I");
  const std::string read = AttributesRead(document_);
  ASSERT_THAT(read, HasSubstr("I: Number=5 Label Reals Peer Shared Own Bare;\n"));
  EXPECT_EQ(AttributesReadOnceReopened(document_, path_), read);
  VYXDocumentServices::Close(other);
}

TEST_F(Files, AComponentThatInstancesReadThroughAFeatureOfTheSessionIsSavedWithItsFatherAlone) {
  const VYXIContainer_var session =
      VYXIFactoryOfContainers_var(document_->GetCompoundContainer())->CreateContainer("VYXGEO3D", "");
  ASSERT_TRUE(VYXISessionContent_var(session));
  const VYXISpecObject_var kept = Node();
  kept->SetName("K");
  const VYXISpecObject_var passed = kept->Instantiate(session, "S");
  // Its components lie in a container that the file keeps.
  const VYXISpecObject_var one = Node();
  one->SetName("one");
  passed->SetSpecObject(passed->AddAttribute("One", Component), one);
  Node(passed, kShared)->SetName("listed");
  passed->Instantiate(container_, "I");
  passed->Instantiate(container_, "J");
  ASSERT_THAT(ComponentsRead(document_), HasSubstr("I: Shared=[listed ] Own unset[] One=[one ]\n"));

  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
  VYXDocument_var opened;
  ASSERT_EQ(VYXDocumentServices::Open(path_, opened), S_OK);
  EXPECT_EQ(ComponentsRead(opened),
            "K: Shared unset[] Own unset[]\n"
            "one: Shared unset[] Own unset[]\n"
            "listed: Shared unset[] Own unset[]\n"
            "I: Shared=[] Own unset[] One unset[]\n"
            "J: Shared=[] Own unset[] One unset[]\n");
  VYXDocumentServices::Close(opened);
}

/// A feature of many attributes finds them through an index, which every change to its attributes has to keep right.
TEST_F(Files, AFeatureOfManyAttributesFindsEachThroughEveryChange) {
  constexpr int kInherited = 200;  // Far more than a feature looks at one by one.
  constexpr int kWrites = 4;
  constexpr int kAdded = 20;
  const VYXISpecObject_var reference = Node();
  const VYXISpecObject_var feature = reference->Instantiate(container_);
  std::vector<std::string> names;
  std::vector<VYXAttrKey> keys;
  for (int i = 0; i < kInherited; ++i) {
    names.push_back("Inherited" + std::to_string(i));
    keys.push_back(reference->AddAttribute(names.back(), Integer));
    reference->SetInteger(keys.back(), -i);
  }
  for (int i = 0; i < kAdded; ++i) names.push_back("Added" + std::to_string(i));

  // What the feature reads of each attribute that it has; those that it added come last.
  struct State {
    std::vector<int> values;
    std::string described;
  };
  std::vector<State> states{{std::vector<int>(kInherited), Describe()}};
  for (int i = 0; i < kInherited; ++i) states.back().values[i] = -i;
  const auto expect = [&](const VYXISpecObject_var& of, const std::vector<int>& values, const std::string& when) {
    std::vector<VYXAttrKey> listed;
    for (VYXAttrKey key : reference->GetStartUp()->ListAttrKeys()) listed.push_back(key);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const VYXAttrKey key = of->GetAttrKey(names[i]);
      const bool has = i < values.size();
      EXPECT_EQ(key, has ? keys[i] : nullptr) << names[i] << ", " << when;
      if (!has) continue;
      EXPECT_EQ(of->GetInteger(key), values[i]) << names[i] << ", " << when;
      listed.push_back(key);
    }
    EXPECT_THAT(of->ListAttrKeys(), testing::ElementsAreArray(listed)) << when;
  };

  // It writes them from the last to the first, so that its own come in the other order.
  const auto write = [&](int part) {
    for (int i = kInherited - 1 - part; i >= 0; i -= kWrites) feature->SetInteger(keys[i], i);
  };
  const std::function<void(std::vector<int>&)> edits[] = {
      [&](std::vector<int>& values) {
        write(0);
        for (int i = kInherited - 1; i >= 0; i -= kWrites) values[i] = i;
      },
      [&](std::vector<int>& values) {
        for (int part = 1; part < kWrites; ++part) write(part);
        for (int i = 0; i < kInherited; ++i) values[i] = i;
      },
      [&](std::vector<int>& values) {
        // The first of its own, one in the middle and the last go.
        for (int i : {kInherited - 1, kInherited / 2, 0}) feature->Unset(keys[i]), values[i] = -i;
      },
      [&](std::vector<int>& values) {
        for (int i = 0; i < kAdded; ++i) {
          const VYXAttrKey key = feature->AddAttribute(names[kInherited + i], Integer);
          feature->SetInteger(key, 1000 + i);
          keys.push_back(key);
          values.push_back(1000 + i);
        }
      },
  };
  for (const auto& edit : edits) {
    const VYXUndoTransaction transaction;
    states.push_back(states.back());
    edit(states.back().values);
    states.back().described = Describe();
    expect(feature, states.back().values, "after edit " + std::to_string(states.size() - 1));
  }
  for (std::size_t state = states.size() - 1; state-- > 0;) {
    EXPECT_EQ(VYXSessionUndo::Undo(), S_OK);
    EXPECT_EQ(Describe(), states[state].described);
    expect(feature, states[state].values, "undone to state " + std::to_string(state));
  }
  for (std::size_t state = 1; state < states.size(); ++state) {
    EXPECT_EQ(VYXSessionUndo::Redo(), S_OK);
    EXPECT_EQ(Describe(), states[state].described);
    expect(feature, states[state].values, "redone to state " + std::to_string(state));
  }
  {
    const VYXUndoTransaction transaction;
    Delete(feature);
  }
  EXPECT_EQ(VYXSessionUndo::Undo(), S_OK);
  expect(feature, states.back().values, "its deletion undone");

  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
  ASSERT_EQ(VYXDocumentServices::Open(path_, document_), S_OK);
  EXPECT_EQ(Describe(), states.back().described);
  const VYXListValVYXBaseUnknown_var read = document_->GetRootContainer()->GetMembers(IID_VYXISpecObject);
  ASSERT_EQ(read.Size(), 2);
  expect(VYXISpecObject_var(read[2]), states.back().values, "opened");
}

TEST_F(Files, WhatASaveWritesOpensAgainAndWhatCouldNotIsRefused) {
  enum class Outcome { RefusedWhereMade, RefusedBySave, OpensAgain };
  using enum Outcome;
  // The last feature of a chain is the first whose chain is too long, and so the one that a refusal names.
  const auto components = [&](int length) {
    VYXISpecObject_var father = Node();
    while (--length > 0) father = Node(father);
    return SUCCEEDED(father->SetName("Last"));
  };
  // A save passes over an instance of another document, to the next of the chain that it keeps.
  const auto instances = [&](int length, bool oneAbroad = false) {
    const VYXIContainer_var abroad = oneAbroad ? NewContainer(VYXDocumentServices::New("Test")) : nullptr;
    VYXISpecObject_var feature = Node();
    for (int made = 1; made < length; ++made) {
      feature = feature->Instantiate(made == length / 2 && abroad ? abroad : container_);
    }
    if (abroad) feature = feature->Instantiate(container_);
    return SUCCEEDED(feature->SetName("Last"));
  };
  const auto containers = [&](int depth) {
    for (VYXIContainer_var container = container_; --depth > 0;) {
      container = VYXIFactoryOfContainers_var(container)->CreateContainer("Nodes", "");
      if (!container) return false;
    }
    return true;
  };
  const auto container = [&](const char* type, const char* superType = "") {
    return VYXIFactoryOfContainers_var(document_->GetCompoundContainer())->CreateContainer(type, superType) != nullptr;
  };
  const struct {
    const char* shape;
    std::function<bool()> build;
    Outcome outcome;
    const char* documentType = "Test";
    const char* refusal = "";
  } cases[] = {
      {"256 components, each holding the next", [&] { return components(256); }, OpensAgain},
      {"257 components", [&] { return components(257); }, RefusedBySave, "Test",
       "features are nested too deeply, more than 256 components in a chain: feature \"Last\" of type \"Node\""},
      {"256 instances, each of the one before", [&] { return instances(256); }, OpensAgain},
      {"257 instances", [&] { return instances(257); }, RefusedBySave, "Test",
       "features are nested too deeply, more than 256 instances in a chain: feature \"Last\" of type \"Node\""},
      {"256 instances, and one of another document among them", [&] { return instances(256, true); }, OpensAgain},
      {"257 instances, and one of another document among them", [&] { return instances(257, true); }, RefusedBySave,
       "Test", "features are nested too deeply, more than 256 instances in a chain: feature \"Last\" of type \"Node\""},
      {"containers nested 256 deep", [&] { return containers(256); }, OpensAgain},
      {"containers nested 257 deep", [&] { return containers(257); }, RefusedWhereMade},
      // Extensions are bound by the type's name, so a container would take those of the other kind.
      {"a container of a feature type", [&] { return container("Sheet"); }, RefusedWhereMade},
      {"a container of the test's feature type", [&] { return container("Node"); }, RefusedWhereMade},
      {"a container of the start-up type", [&] { return container("CatalogManager"); }, RefusedWhereMade},
      {"a container of the features' type", [&] { return container("VYXSpecObject"); }, RefusedWhereMade},
      {"a container of the documents' type", [&] { return container("VYXDocument"); }, RefusedWhereMade},
      {"a container of its document's type", [&] { return container("VYXDrawing"); }, RefusedWhereMade, "VYXDrawing"},
      {"a container whose super type is a feature type", [&] { return container("Mine", "View"); }, RefusedWhereMade},
      {"a container of a type that is a feature type by now",
       [&] {
         const bool made = container("LateContainer");
         static const VYXStartUpRegistration late({"Test.feat", "LateContainer"});
         return made;
       },
       RefusedBySave, "Test",
       "\"LateContainer\" is the type of another kind of object: container \"LateContainer\" of type "
       "\"LateContainer\""},
      {"a document of the features' type", nullptr, RefusedWhereMade, "VYXSpecObject"},
      {"a document of the containers' type", nullptr, RefusedWhereMade, "VYXContainer"},
      {"a document of a feature type", nullptr, RefusedWhereMade, "Node"},
      {"a document of a type that is a feature type by now",
       [&] {
         static const VYXStartUpRegistration late({"Test.feat", "LateDocument"});
         return true;
       },
       RefusedBySave, "LateDocument", "\"LateDocument\" is the type of another kind of object"},
      {"a clipboard", nullptr, RefusedBySave, VYXDocument::kClipboardType, "a clipboard is not saved"},
  };
  for (const auto& c : cases) {
    constexpr const char* kOld = "the old file";
    WriteFile(path_, kOld);
    document_ = VYXDocumentServices::New(c.documentType);
    container_ = document_ ? NewContainer(document_) : nullptr;
    const bool made = document_ && (!c.build || c.build());
    EXPECT_EQ(made, c.outcome != RefusedWhereMade) << c.shape;
    if (!made) continue;

    const std::string model = Describe();
    if (c.outcome == RefusedBySave) {
      EXPECT_EQ(VYXDocumentServices::SaveAs(document_, path_), E_FAIL) << c.shape;
      EXPECT_THAT(TakeLog(), ElementsAre(VYXFormatText("Cannot save \"%s\": %s.\n", path_, c.refusal))) << c.shape;
      EXPECT_EQ(ReadFile(path_), kOld) << c.shape;
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TemporaryPath("")), {}), 1) << c.shape;
    } else {
      EXPECT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK) << c.shape;
      EXPECT_EQ(VYXDocumentServices::Close(document_), S_OK);
      ASSERT_EQ(VYXDocumentServices::Open(path_, document_), S_OK) << c.shape;
      EXPECT_EQ(Describe(), model) << c.shape;
    }
    VYXDocumentServices::Close(document_);
  }
}

/// The model after a save and an open, which must be the one that was saved.
std::string Reopened(const VYXDocument_var& document, const std::string& path) {
  if (VYXDocumentServices::SaveAs(document, path) != S_OK) return "not saved";
  VYXDocument_var opened;
  if (VYXDocumentServices::Open(path, opened) != S_OK) return "not opened";
  const std::string model = VYXDocumentServices::Describe(opened);
  VYXDocumentServices::Close(opened);
  return model;
}

TEST_F(Files, WhatWasOpenedIsTheModelThatWasSaved) {
  const std::uint64_t nans[] = {0x7ff8000000000000, 0xfff8000000000000, 0xfffc187852325d7f, 0x7ff0000000000001};
  const VYXISpecObject_var reference = Node();
  const VYXISpecObject_var instance = reference->Instantiate(container_, "instance");
  // An attribute that the instance added, and its reference too, stays the instance's own though it has no value.
  instance->AddAttribute("Added", List, Component);
  reference->AddAttribute("Added", List, Component);
  reference->SetSpecObject(reference->GetAttrKey("Added"), Node());
  // A list of components that is empty, but valued, stays valued.
  instance->InsertSpecObject(kOwn, Node(), 0);
  instance->RemovePosition(kOwn, 1);
  // The instance's own attributes keep their order.
  for (const char* name : {"Zulu", "Alpha", "Mike"}) instance->SetInteger(instance->AddAttribute(name, Integer), 1);
  instance->SetString(kLabel, "after them");
  for (const std::uint64_t bits : nans) instance->SetDouble(kReals, std::bit_cast<double>(bits));
  const std::string model = Describe();
  ASSERT_TRUE(instance->IsLocallyValuated(kOwn));

  ASSERT_EQ(Reopened(document_, path_), model);
  ASSERT_EQ(VYXDocumentServices::Open(path_, document_), S_OK);
  VYXISpecObject_var readInstance;
  for (const VYXISpecObject_var feature : document_->GetRootContainer()->GetMembers(IID_VYXISpecObject)) {
    if (feature->GetName() == "instance") readInstance = feature;
  }
  ASSERT_TRUE(readInstance);
  EXPECT_TRUE(readInstance->IsLocallyValuated(kOwn));
  EXPECT_EQ(readInstance->GetListSize(kOwn), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::bit_cast<std::uint64_t>(readInstance->GetDouble(kReals, i + 1)), nans[i]);
}

TEST_F(Files, AFileIsWellFormedXmlWhateverItsTexts) {
  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const std::string texts[] = {
      everyByte,
      "\xC3(\xE2\x82(\xF0\x9F\x98",                // cut short
      "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80",          // overlong, and a surrogate
      "\xEF\xBF\xBE\xEF\xBF\xBF",                  // U+FFFE and U+FFFF, which XML has not
      "\xC3\xC3\xA9\x01\xE2\x82\xE2\x82\xAC\x80",  // bytes that are no character beside whole characters
      std::string(1, '\0') + "\\0\\x41\t\r\n\x7F é€😀",
  };
  const VYXISpecObject_var feature = Node();
  for (const std::string& text : texts) {
    feature->SetName(text);
    feature->SetString(kLabel, text);
    const std::string model = Describe();
    ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
    EXPECT_EQ(XmlFault(ReadFile(path_)), "") << VYXPrintable(text);

    VYXDocument_var opened;
    ASSERT_EQ(VYXDocumentServices::Open(path_, opened), S_OK);
    EXPECT_EQ(VYXDocumentServices::Describe(opened), model);
    const VYXISpecObject_var read = VYXSpecGetFirstObject(opened->GetRootContainer(), IID_VYXISpecObject);
    EXPECT_EQ(read->GetString(kLabel).Utf8(), text);
    EXPECT_EQ(read->GetName().Utf8(), text);
    VYXDocumentServices::Close(opened);
  }

  // Earlier releases wrote a control character as a reference, and other bytes as they were.
  WriteFile(path_, Replaced(ReadFile(path_), "v=\"\\0", "v=\"&#01;\xC3(\\0"));
  VYXDocument_var opened;
  ASSERT_EQ(VYXDocumentServices::Open(path_, opened), S_OK);
  const VYXISpecObject_var read = VYXSpecGetFirstObject(opened->GetRootContainer(), IID_VYXISpecObject);
  EXPECT_EQ(read->GetString(kLabel).Utf8(), "\x01\xC3(" + texts[5]);
}

TEST_F(Files, AnAttributeHasOneKindAlongItsChainOfReferences) {
  const auto clash = [](const VYXISpecObject_var& feature) { return feature->AddAttribute("x", String); };
  const auto other = [](const VYXISpecObject_var& feature) { return feature->AddAttribute("x", Integer); };
  const struct {
    const char* shape;
    std::function<bool()> refused;
  } cases[] = {
      {"the reference adds one that an instance has",
       [&] {
         const VYXISpecObject_var reference = Node();
         clash(reference->Instantiate(container_));
         return other(reference) == nullptr;
       }},
      {"one that an instance of an instance has, in another document",
       [&] {
         const VYXISpecObject_var reference = Node();
         const VYXISpecObject_var abroad = reference->Instantiate(NewContainer(VYXDocumentServices::New("Test")));
         clash(abroad->Instantiate(abroad->GetFeatContainer()));
         return other(reference) == nullptr;
       }},
      {"a list of components beside a text",
       [&] {
         const VYXISpecObject_var reference = Node();
         clash(reference->Instantiate(container_));
         return reference->AddAttribute("x", List, Component) == nullptr;
       }},
      {"plugging an instance to a reference of the other kind",
       [&] {
         const VYXISpecObject_var reference = Node();
         const VYXISpecObject_var instance = Node();
         other(reference), clash(instance);
         return VYXSpecObjServices::PlugInstanceToReference(instance, reference) == E_FAIL;
       }},
      {"plugging one whose instance has the other kind",
       [&] {
         const VYXISpecObject_var reference = Node();
         const VYXISpecObject_var instance = Node();
         other(reference), clash(instance->Instantiate(container_));
         return VYXSpecObjServices::ChangeReference(instance, reference) == E_FAIL;
       }},
  };
  for (const auto& c : cases) {
    document_ = VYXDocumentServices::New("Test");
    container_ = NewContainer(document_);
    EXPECT_TRUE(c.refused()) << c.shape;
    const std::string model = Describe();
    EXPECT_EQ(Reopened(document_, path_), model) << c.shape;
  }
  // Of one kind, the attribute is the same, and both may have it.
  const VYXISpecObject_var reference = Node();
  other(reference->Instantiate(container_));
  EXPECT_NE(other(reference), nullptr);
  EXPECT_EQ(Reopened(document_, path_), Describe());
}

TEST_F(Files, AFileThatGivesAnAttributeTwoKindsIsRefusedForThat) {
  const VYXISpecObject_var reference = Node();
  const VYXISpecObject_var instance = Node();
  reference->SetInteger(reference->AddAttribute("x", Integer), 1);
  instance->SetString(instance->AddAttribute("y", String), "text");
  instance->AddAttribute("z", List, Component);
  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
  const std::string sound = Replaced(ReadFile(path_), "id=\"3\"", "id=\"3\" of=\"2\"");
  const std::string cases[] = {
      Replaced(sound, "n=\"y\"", "n=\"x\""),
      Replaced(sound, "<a n=\"z\" kind=\"components\"", "<a n=\"x\" kind=\"components\""),
      // Within one feature.
      Replaced(sound, "n=\"z\"", "n=\"y\""),
  };
  for (const std::string& content : cases) {
    WriteFile(path_, content);
    VYXDocument_var opened;
    EXPECT_EQ(VYXDocumentServices::Open(path_, opened), E_FAIL);
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("is declared with two kinds"), IsOneLine())));
  }
}

TEST_F(Files, ATypeThatHoldsAZeroCharacterIsNeitherMadeNorRead) {
  using namespace std::string_view_literals;
  const VYXIFactoryOfContainers_var factory(document_->GetCompoundContainer());
  EXPECT_FALSE(factory->CreateContainer("\0"sv, "VYXFeatCont"));
  EXPECT_FALSE(factory->CreateContainer("Mine\0"sv, ""));
  EXPECT_FALSE(factory->CreateContainer("Mine", "\0VYXFeatCont"sv));
  EXPECT_FALSE(VYXDocumentServices::New("\0Drawing"sv));
  EXPECT_TRUE(factory->CreateContainer("Mine", ""));

  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
  for (const auto& [from, to] :
       {std::pair{"type=\"Test\"", "type=\"\\0Test\""}, {"type=\"Mine\"", "type=\"Mi\\0ne\""}}) {
    WriteFile(path_, Replaced(ReadFile(path_), from, to));
    VYXDocument_var opened;
    EXPECT_EQ(VYXDocumentServices::Open(path_, opened), E_FAIL) << to;
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("holds a zero character"))) << to;
    ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
  }
}

/// Written whole, it would be larger than the reader reads: its instances read through to a text of another document,
/// and are saved with it.
TEST_F(Files, ADocumentLargerThanTheLimitIsNotSaved) {
  constexpr std::size_t kText = std::size_t{1} << 20;
  const VYXISpecObject_var text = Node();
  text->SetString(kLabel, std::string(kText, 'x'));
  const VYXDocument_var large = VYXDocumentServices::New("Test");
  const VYXIContainer_var container = NewContainer(large);
  for (std::size_t written = 0; written <= kVYXLargestReadFile; written += kText) text->Instantiate(container);
  WriteFile(path_, "the old file");

  EXPECT_EQ(VYXDocumentServices::SaveAs(large, path_), E_FAIL);
  EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(path_), HasSubstr("larger than 1024 MiB"), IsOneLine())));
  EXPECT_EQ(ReadFile(path_), "the old file");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TemporaryPath("")), {}), 1);
}

TEST_F(Files, ADamagedFileIsRefusedByNameAndFault) {
  const VYXISpecObject_var root = Node();
  Node(root)->SetInteger(kNumber, 77);
  const std::string sound = Describe();
  const struct {
    std::string content;
    std::string fault;
  } cases[] = {
      {"", "No document element"},
      {sound.substr(0, sound.size() - 12), "at byte"},
      {Replaced(sound, "format=\"1\"", "format=\"2\""), "format version 2"},
      {Replaced(sound, "v=\"3\"", "v=\"9\""), "dangling link to feature 9"},
      {Replaced(sound, "v=\"3\"", "v=\"1\""), "dangling link to feature 1"},
      {Replaced(sound, "n=\"Number\" v=\"77\"", "n=\"Shared\" v=\"2\""), "cyclic link"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" of=\"3\""), "cyclic link"},
      {Replaced(sound, "id=\"2\"", "id=\"1\""), "used twice"},
      {Replaced(sound, "77", "7x"), "not a valid number"},
      {Replaced(sound, "\"Number\"", "\"Numbers\""), "unknown attribute"},
      {Replaced(sound, "\"Node\"", "\"Nod\""), "no catalog has"},
      {Replaced(sound, "type=\"Nodes\"", "type=\"Node\""), "another kind of object"},
      {Replaced(sound, "super=\"\"", "super=\"VYXDocument\""), "another kind of object"},
      {Replaced(sound, "type=\"Test\"", "type=\"VYXContainer\""), "another kind of object"},
      // What the writer never writes, and the library must never meet.
      {Replaced(sound, "n=\"Number\" v=\"77\"", "n=\"Number\""), "the attribute \"Number\" has no value"},
      {Replaced(sound, "v=\"77\"", "v=\"77\" /><a n=\"Shown\" kind=\"boolean\" v=\"2\""), "\"2\" is neither 0 nor 1"},
      // An element inside a feature that is no attribute, and a flag inside a container rather than the document.
      {Replaced(sound, "v=\"77\" />", "v=\"77\" />\n <zz />"), "unexpected content"},
      {Replaced(sound, "v=\"77\" />", "v=\"77\" />\n <flag name=\"a\" />"), "unexpected content"},
      {Replaced(sound, "<f id=\"3\"", "<flag name=\"a\" />\n<f id=\"3\""), "unexpected content"},
      {Replaced(sound, "v=\"3\"", "v=\"3 \""), "\"\" is not a valid number"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"C:\\Temp\""),
       "\"C:\\Temp\" holds a backslash that is not followed"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"C:\\\\\\\""),
       "\"C:\\\\\\\" holds a backslash that is not followed"},
      {Replaced(sound, "v=\"77\"", "v=\"7&#0;7\""), "\"&#0;\" stands for no character"},
      {Replaced(sound, "v=\"77\"", "v=\"7&#4294967296;7\""), "\"&#4294967296;\" stands for no character"},
      {Replaced(sound, "v=\"77\"", "v=\"7&#xD800;7\""), "\"&#xD800;\" stands for no character"},
      {sound + "text", "text outside the document element"},
      {"text" + sound, "text outside the document element"},
      {Replaced(sound, "<document", "<!DOCTYPE document>\n<document"), "a document type declaration"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" colour=\"red\""), "unknown XML attribute \"colour\""},
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"a\" name=\"b\""), "the XML attribute \"name\" is given twice"},
      {Replaced(sound, "v=\"77\"", "v=\"77\" /><a n=\"Number\" v=\"78\""), "the attribute \"Number\" is given twice"},
      {Replaced(sound, "v=\"77\"", "v=\"77\" /><a n=\"Reals\" v=\"1 nan(0x1) 2\""), "\"nan(0x1)\" is not a valid"},
      {Replaced(sound, "v=\"77\"", "v=\"77\" /><a n=\"Reals\" v=\"nan(0x7ff0000000000000)\""), "is not a valid"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"\\x4\""), "holds a backslash that is not followed"},
      // A byte is escaped only as one of a character that XML has not, all of whose bytes are; the zero character is
      // "\0". Texts that the writer does escape so read back in AFileIsWellFormedXmlWhateverItsTexts.
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"\\x41\""), "\"\\x41\" holds a \\x escape of a character"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"C:\\x5cTemp\""), "\"C:\\x5cTemp\" holds a \\x escape"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"\\x01\\x00\""), "\"\\x01\\x00\" holds a \\x escape"},
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"\\xc3\\xa9\""), "holds a \\x escape"},      // é, which XML has
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"\\xc3\xA9\""), "holds a \\x escape"},       // é, half escaped
      {Replaced(sound, "id=\"3\"", "id=\"3\" name=\"\xEF\\xbf\\xbe\""), "holds a \\x escape"},  // U+FFFE, partly
      {Replaced(sound, "v=\"77\"", "v=\"77\" /><a n=\"Label\" v=\"\\x01\\x7f\""), "holds a \\x escape"},
      // The parser would stop at a zero byte, and take what comes before it for the whole file.
      {sound + std::string(1, '\0') + "<document>", "holds a zero byte, at byte " + std::to_string(sound.size())},
      {Replaced(sound, "v=\"77\"", std::string("v=\"7\0\"", 5)), "holds a zero byte, at byte "},
      // What an error quotes from the file is escaped, so that the line is neither cut nor garbles a terminal.
      {Replaced(sound, "\"Number\"", "\"Num\\0ber\""), "unknown attribute \"Num\\x00ber\""},
      {Replaced(sound, "\"Number\"", "\"Num\x1b[2J\xC3(ber\""), "unknown attribute \"Num\\x1b[2J\\xc3(ber\""},
      {Replaced(sound, "\"Node\"", "\"" + std::string(50, 'N') + "\""), "\"" + std::string(40, 'N') + "...\""},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const auto& [content, fault] = cases[row];
    SCOPED_TRACE(testing::Message() << "row " << row + 1 << " of the damaged files, refused for \"" << fault << '"');
    WriteFile(path_, content);
    VYXDocument_var opened;
    EXPECT_EQ(VYXDocumentServices::Open(path_, opened), E_FAIL);
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(path_), HasSubstr(fault), IsOneLine(),
                                             MatchesPattern(".* at byte [0-9]+\\.\n"))));
    EXPECT_THAT(VYXSession::GetPtrSession()->GetDocuments(), ElementsAre(document_));
    // A file that opened all the same is closed, so that the rows after it find the documents as they were.
    if (opened) VYXDocumentServices::Close(opened);
  }

  VYXDocument_var opened;
  EXPECT_EQ(VYXDocumentServices::Open(path_ + ".missing", opened), E_FAIL);
  EXPECT_EQ(VYXDocumentServices::SaveAs(document_, path_ + "/below a file"), E_FAIL);
  ExpectChecks({"No such file", "Not a directory"});
}

TEST_F(Files, ATextThatHoldsAZeroCharacterNamesNoFile) {
  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
  const std::string saved = ReadFile(path_);
  const std::vector<std::string> folders = VYXStdServices::GetFolders();
  const std::string cut = path_ + '\0';
  VYXDocument_var opened;
  const struct {
    std::function<bool()> refuses;
    std::string shown;
  } cases[] = {
      // The system would take the path for that of the file before the zero.
      {[&] { return VYXDocumentServices::SaveAs(document_, cut + ".bak") == E_FAIL; }, path_ + "\\x00.bak"},
      {[&] { return VYXDocumentServices::Open(cut + "anything", opened) == E_FAIL && !opened; }, path_ + "\\x00any"},
      {[&] { return VYXStdServices::SetFolders({cut}) == E_FAIL && VYXStdServices::GetFolders() == folders; },
       path_ + "\\x00"},
  };
  for (const auto& [refuses, shown] : cases) {
    EXPECT_TRUE(refuses()) << shown;
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(shown), HasSubstr("holds a zero character"), IsOneLine())));
  }
  EXPECT_EQ(ReadFile(path_), saved);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TemporaryPath("")), {}), 1);
  EXPECT_THAT(VYXSession::GetPtrSession()->GetDocuments(), ElementsAre(document_));
}

TEST_F(Files, ANullNameNamesNoLibraryNorFunction) {
  ASSERT_NE(VYXGetFunctionAddress("VYXTavrel", "VYXJovDummyPrecond"), nullptr);
  EXPECT_EQ(VYXGetFunctionAddress(nullptr, "VYXJovDummyPrecond"), nullptr);
  EXPECT_EQ(VYXGetFunctionAddress("VYXTavrel", nullptr), nullptr);
}

TEST_F(Files, OneLargerThanTheLimitIsRefusedUnread) {
  for (const std::uintmax_t size : {kVYXLargestReadFile + 1, std::uintmax_t{1} << 40}) {
    MakeSparseFile(path_, size);
    VYXDocument_var opened;
    EXPECT_EQ(VYXDocumentServices::Open(path_, opened), E_FAIL);
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(path_), HasSubstr("larger than 1024 MiB"))));
    EXPECT_THAT(VYXSession::GetPtrSession()->GetDocuments(), ElementsAre(document_));
  }
}

TEST_F(Files, MemoryThatCannotBeHadIsRefusedLikeAnyFault) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "Where the sanitizer cannot allocate, it ends the process rather than throw.";
#endif
  if (!InOwnProcess()) return;
  constexpr std::uintmax_t kSize = kVYXLargestReadFile / 2;
  MakeSparseFile(path_, kSize);
  // Room for the process as it is, and for far less than the file.
  if (!LimitMemory(kSize / 4)) GTEST_SKIP() << "The system does not hold this process to a limit of its memory.";

  VYXDocument_var opened;
  EXPECT_EQ(VYXDocumentServices::Open(path_, opened), E_FAIL);
  EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(path_), HasSubstr(std::strerror(ENOMEM)))));
  EXPECT_THAT(VYXSession::GetPtrSession()->GetDocuments(), ElementsAre(document_));
}

}  // namespace
