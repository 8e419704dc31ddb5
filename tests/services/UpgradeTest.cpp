#include <Tie_DFTAddIn.h>
#include <VYXCommand.h>
#include <VYXI2DDitto.h>
#include <VYXI2DWFFactory.h>
#include <VYXI2DWFGeometry.h>
#include <VYXIDftView.h>
#include <VYXIJovDittoVisuParamProvider.h>
#include <VYXISketch.h>
#include <VYXIUpgrade.h>
#include <VYXIUpgradeDrwUpdate.h>
#include <VYXIView.h>
#include <VYXJovVersionAdapter.h>
#include <VYXXebSUHandler.h>

#include "DrawingTest.h"
#include "Overrides.h"
#include "OwnProcess.h"

namespace {

using Version = DrawingTest;

class RenamedVersion final : public VYXJovVersionAdapter {
  VYX_CLASS(RenamedVersion, VYXJovVersionAdapter)

  const char* GetVersionSpecAttr() override { return "Comment"; }
};
VYX_CODE_EXTENSION(RenamedVersion, "Sheet");

TEST_F(Version, OnlyRises) {
  const VYXIDftVersion_var version(drawing_);
  int read = -1;
  EXPECT_EQ(version->GetVersion(read), S_FALSE);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(version->SetVersion(5), S_OK);
  EXPECT_EQ(version->SetVersion(5), S_OK);
  EXPECT_EQ(version->SetVersion(4), E_FAIL);
  EXPECT_EQ(version->GetVersion(read), S_OK);
  EXPECT_EQ(read, 5);
  EXPECT_NE(VYXISpecObject_var(drawing_)->GetAttrKey("DftVersion"), nullptr);
}

TEST_F(Version, ReportsAWriteThatItsAttributeRefuses) {
  const ScopedBinding<VYXIDftVersion, RenamedVersion> keptInAText;
  EXPECT_EQ(VYXIDftVersion_var(sheet_)->SetVersion(1), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
}

std::vector<std::string> steps;

const VYXStartUpRegistration kGenerator{{"Tests.feat", "UpgradedGenerator"}};

class GeneratorUpgrade final : public VYXIUpgrade {
  VYX_CLASS(GeneratorUpgrade, VYXIUpgrade)
 public:
  void Upgrade(const VYXUpgradeContext* context) override {
    unsigned long control = 0;
    context->UpgradeControl(&control);
    steps.push_back("extension " + std::to_string(control));
  }
};
VYX_CODE_EXTENSION(GeneratorUpgrade, "UpgradedGenerator");

class DescendantUpgrade final : public VYXIWyvUpgrade {
  VYX_CLASS(DescendantUpgrade, VYXIWyvUpgrade)
 public:
  HRESULT Upgrade(int level) override {
    steps.push_back("descendant " + std::to_string(level));
    return E_FAIL;
  }
};
VYX_CODE_EXTENSION(DescendantUpgrade, "UpgradedGenerator");

class UpdateAfter final : public VYXIUpgradeDrwUpdate {
  VYX_CLASS(UpdateAfter, VYXIUpgradeDrwUpdate)
 public:
  HRESULT UpdateAfterUpgrade() override {
    steps.push_back(VYXISketch_var(this)->FindAbsoluteAxis() ? "update with axis" : "update");
    return E_FAIL;
  }
};
VYX_CODE_EXTENSION(UpdateAfter, "View");

/// A sketch that cannot be evaluated.
class BrokenSketch final : public VYXISketch {
  VYX_CLASS(BrokenSketch, VYXISketch)
 public:
  HRESULT Evaluate() override { return E_FAIL; }
  bool IsInEdition() const override { return inEdition_; }
  HRESULT OpenEdition() override { return inEdition_ = true, S_OK; }
  HRESULT CloseEdition(bool) override { return inEdition_ = false, S_OK; }

  HRESULT SaveEdition() override { return E_NOTIMPL; }
  HRESULT GetAbsoluteAxisData(VYXMathPoint&, VYXMathVector&, VYXMathVector&) const override { return E_NOTIMPL; }
  HRESULT SetAbsoluteAxisData(const VYXMathPoint&, const VYXMathVector&, const VYXMathVector&) override {
    return E_NOTIMPL;
  }
  VYXI2DAxis_var GetAbsoluteAxis() override { return nullptr; }
  VYXI2DAxis_var FindAbsoluteAxis() const override { return nullptr; }
  VYXListValVYXISpecObject_var GetElements() const override { return {}; }
  HRESULT AddElement(const VYXISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT RemoveElement(const VYXISpecObject_var&) override { return E_NOTIMPL; }

 private:
  bool inEdition_ = false;
};
VYX_DATA_EXTENSION(BrokenSketch, "View");

class Upgrade : public DrawingTest {
 protected:
  Upgrade() {
    VYXI2DWFFactory_var(view_)->CreateDitto(VYXI2DDetail_var(AddDetail()), IID_VYXISpecObject, ditto_.Out());
  }

  static int PriorityOf(const VYXIJovDittoVisuParamProvider_var& object) {
    int priority = -1;
    object->GetVisuPriority(priority);
    return priority;
  }

  const VYXIView_var view_ = AddView();
  VYXISpecObject_var ditto_;
};

TEST_F(Upgrade, OfAViewCoversMoreWithEachLevel) {
  const ScopedBinding<VYXIUpgrade, GeneratorUpgrade> extension;
  const ScopedBinding<VYXIWyvUpgrade, DescendantUpgrade> descendant;
  const ScopedBinding<VYXIUpgradeDrwUpdate, UpdateAfter> update;
  VYXISpecObject_var generator;
  VYXXebSUHandler("UpgradedGenerator", "Tests.feat").Instantiate(generator, container_);
  VYXIDftView_var(view_)->AddApplicativeExtension(generator);

  using Steps = std::vector<std::string>;
  EXPECT_EQ(VYXIWyvUpgrade_var(view_)->Upgrade(9), S_OK);
  EXPECT_EQ(std::exchange(steps, {}), (Steps{"extension 2", "update"}));
  EXPECT_EQ(VYXIWyvUpgrade_var(view_)->Upgrade(99), S_OK);
  EXPECT_EQ(std::exchange(steps, {}), (Steps{"extension 2", "update", "descendant 99"}));
  VYXIUpgrade_var(view_)->Upgrade(nullptr);
  EXPECT_EQ(std::exchange(steps, {}), (Steps{"extension 2", "update with axis", "descendant 1000"}));
}

TEST_F(Upgrade, LeavesTheEditionAsItWasEvenAfterAFailure) {
  for (const VYXISketch_var& sketch :
       {VYXISketch_var(view_), VYXISketch_var(sheet_->GetMainView()), VYXISketch_var(AddDetail())}) {
    const bool before = sketch->IsInEdition();
    EXPECT_EQ(VYXIWyvUpgrade_var(sketch)->Upgrade(100), S_OK);
    EXPECT_EQ(sketch->IsInEdition(), before);
  }

  const ScopedBinding<VYXISketch, BrokenSketch> broken;
  VYXIWyvUpgrade_var(view_)->Upgrade(100);
  ExpectChecks({"BOOL IS FALSE"});
  EXPECT_FALSE(VYXISketch_var(view_)->IsInEdition());
}

TEST_F(Upgrade, OfADrawingRaisesTheDittoPriorityOnlyWhenAskedAndCanBeRetried) {
  VYXIJovDittoVisuParamProvider_var(drawing_)->SetVisuPriority(0);
  const VYXIWyvUpgrade_var upgrade(drawing_);

  if (InOwnProcess({"ADVANCED_DITTO_VISU_PRIORITY=1"})) {
    {
      const ScopedRefusal<VYXIJovDittoVisuParamProvider> refusal("DrwDetail");
      EXPECT_EQ(upgrade->Upgrade(0), E_UNEXPECTED);
      ExpectChecks({"NULL handler"});
    }
    EXPECT_EQ(upgrade->Upgrade(0), S_OK);
    EXPECT_EQ(PriorityOf(drawing_) + PriorityOf(ditto_), 2);
    EXPECT_EQ(upgrade->Upgrade(0), S_FALSE);
    return;
  }
  EXPECT_EQ(upgrade->Upgrade(0), S_OK);
  EXPECT_EQ(PriorityOf(drawing_) + PriorityOf(ditto_), 0);
}

using Diagnostics = SessionTest;

TEST_F(Diagnostics, TheCommandReportsTheAddInInactiveAndGoes) {
  const auto create = reinterpret_cast<decltype(&fctCreateVYXKzoActivateTIEAddIn)>(
      VYXDictionary::FindFactory("VYXKzoActivateTIEAddIn"));
  EXPECT_EQ(create(nullptr)->GetName(), "KzoTIEAddInActivate");
  testing::internal::CaptureStdout();
  VYXCommand::RunPending();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n>> KZO TIE ADDIN was INACTIVE\n");
  EXPECT_TRUE(VYXCommand::GetCommands().IsEmpty());
  EXPECT_EQ(VYXKzoTIEAddInChangeMode(), 0);
}

TEST_F(Diagnostics, TheAddInIndentsOnlyWhileItsTraceIsActive) {
  for (const bool active : {true, false}) {
    VYXTrace::SetActive("KZOTIEADDIN", active);
    Tie_DFTAddIn addIn;
    VYXBaseUnknown forwarder, tied;
    EXPECT_EQ(addIn.Run(&forwarder, &tied), &tied);
    EXPECT_EQ(VYXTrace::Indentation().empty(), !active);
    EXPECT_EQ(VYXKzoTIEAddInFlushSymb(), active);
  }
}

}  // namespace
