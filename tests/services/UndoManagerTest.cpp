#include <VYXError.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIHuxParmFactory.h>
#include <VYXJovUndoRedoObserverDebug.h>
#include <VYXSelection.h>
#include <VYXSessionUndo.h>

#include "DrawingTest.h"

namespace {

using testing::ElementsAre;
using Debug = VYXJovUndoRedoObserverDebug;

class SelectionUndo : public DrawingTest {
 protected:
  void Transact(const VYXBaseUnknown_var& selected) {
    const VYXUndoTransaction transaction;
    if (selected) selection_.Select({selected});
  }

  VYXSelection selection_;
};

TEST_F(SelectionUndo, FollowsUndoRedoAndAbort) {
  Transact(sheet_);
  Transact(drawing_);
  VYXSessionUndo::Undo();
  EXPECT_THAT(selection_.Get(), ElementsAre(sheet_));
  VYXSessionUndo::Redo();
  EXPECT_THAT(selection_.Get(), ElementsAre(drawing_));

  VYXSessionUndo::OpenTransaction();
  selection_.Select({});
  VYXSessionUndo::AbortTransaction();
  EXPECT_THAT(selection_.Get(), ElementsAre(drawing_));
}

TEST_F(SelectionUndo, ConcatenatedTransactionsAreOneStepWhetherOrNotTheFirstIsSignificant) {
  for (const VYXBaseUnknown_var& first : VYXListValVYXBaseUnknown_var{nullptr, container_}) {
    for (const VYXBaseUnknown_var& selected : VYXListValVYXBaseUnknown_var{first, sheet_, nullptr, drawing_}) {
      Transact(selected);
    }
    ASSERT_EQ(VYXSessionUndo::ConcatenateTransactions(4), S_OK);
    VYXSessionUndo::Undo();
    EXPECT_THAT(selection_.Get(), ElementsAre());
    VYXSessionUndo::Redo();
    EXPECT_THAT(selection_.Get(), ElementsAre(drawing_));
    VYXSessionUndo::Undo();
  }
}

TEST_F(SelectionUndo, AManagerThatMissedTheFirstTransactionCreatesItsLog) {
  Transact(nullptr);
  VYXSelection late;
  VYXSessionUndo::OpenTransaction();
  late.Select({sheet_});
  VYXSessionUndo::CloseTransaction();
  VYXSessionUndo::ConcatenateTransactions(2);
  VYXSessionUndo::Undo();
  EXPECT_THAT(late.Get(), ElementsAre());
}

/// Notes its hooks, and can be told to hand out a wrong log.
class Probe final : public VYXJovUndoRedoManager {
 public:
  struct Log final : VYXJovTransactionLog {
    using VYXJovTransactionLog::VYXJovTransactionLog;
    bool IsSignificant() const override { return significant; }
    HRESULT ReplaceBy(VYXJovTransactionLog*) override { return S_OK; }
    HRESULT Merge(VYXJovTransactionLog*) override { return S_OK; }
    bool significant = false;
  };

  using VYXJovUndoRedoManager::FindSignificantTransactions;
  using VYXJovUndoRedoManager::FindTransaction;

  std::function<VYXJovTransactionLog*(unsigned)> create = [](unsigned id) { return new Log(id); };
  HRESULT beforeResult = S_OK;
  HRESULT closeResult = S_OK;
  std::string calls;

 private:
  VYXJovTransactionLog* CreateTransactionLog(unsigned id) override { return create(id); }
  HRESULT OnOpenTransaction(unsigned id, const QemUndoRedoContext&) override { return Note("Open", id); }
  HRESULT OnCloseTransaction(unsigned id, const QemUndoRedoContext&) override {
    Note("Close", id);
    return closeResult;
  }
  HRESULT BeforeUndoRedo(VYXQemUndoRedoEventID event, const TransactionIds& ids, const QemUndoRedoContext&) override {
    Note(Debug::EventIDToChar(event), ids.GetElem(0));
    return beforeResult;
  }
  HRESULT AfterUndoRedo(VYXQemUndoRedoEventID event, const TransactionIds& ids, const QemUndoRedoContext&) override {
    return Note(Debug::EventIDToChar(event), ids.GetElem(0));
  }
  HRESULT Note(const std::string& hook, unsigned id) {
    const VYXJovTransactionLog* log = FindTransaction(id);
    calls += hook + (log == nullptr ? "? " : log->IsClosed() ? ". " : " ");
    return S_OK;
  }
};

class UndoManager : public SessionTest {
 protected:
  static unsigned Transact() {
    const VYXUndoTransaction transaction;
    return VYXSessionUndo::GetCurrentTransactionId();
  }
};

TEST_F(UndoManager, HooksRunInOrderAndAFailingOneStopsNothing) {
  Probe probe;
  ASSERT_EQ(probe.Register(), S_OK);
  const unsigned id = Transact();
  probe.beforeResult = E_FAIL;
  EXPECT_EQ(VYXSessionUndo::Undo(), S_OK);
  EXPECT_EQ(VYXSessionUndo::Redo(), S_OK);
  EXPECT_EQ(probe.calls, "Open Close BeforeUndo. AfterUndo. BeforeRedo. AfterRedo. ");
  ExpectChecks({"beforeundoredo failed", "beforeundoredo failed"});

  EXPECT_EQ(VYXSessionUndo::DeleteTransactions(1), S_OK);
  EXPECT_EQ(probe.FindTransaction(id), nullptr);
  session_.reset();
  EXPECT_EQ(probe.Unregister(), S_OK) << "also after the session has ended the subscription";
}

TEST_F(UndoManager, ANullOrDuplicateLogCostsOnlyItsOwnTransaction) {
  Probe probe;
  probe.Register();
  const unsigned first = Transact();
  const auto sound = std::exchange(probe.create, [](unsigned) { return nullptr; });
  Transact();
  ExpectChecks({"ON POINTER", "BOOL IS FALSE"});
  probe.create = [&](unsigned) { return new Probe::Log(first); };
  Transact();
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});

  probe.create = sound;
  EXPECT_NE(probe.FindTransaction(Transact()), nullptr);
  probe.Unregister();
}

TEST_F(UndoManager, AFailingCloseHookLeavesItsLogOpenUntilItIsDeleted) {
  Probe probe;
  probe.Register();
  probe.closeResult = E_FAIL;
  EXPECT_EQ(probe.FindTransaction(Transact())->IsClosed(), 0);
  ExpectChecks({"BOOL IS FALSE"});
  probe.closeResult = S_OK;
  EXPECT_EQ(probe.FindTransaction(Transact()), nullptr);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});

  VYXSessionUndo::Reset();
  EXPECT_NE(probe.FindTransaction(Transact()), nullptr);
  probe.Unregister();
}

/// Throws when its feature is taken out of the model.
class Obstinate final : public VYXIDrwSubscriber {
  VYX_CLASS(Obstinate, VYXIDrwSubscriber)
 public:
  HRESULT Subscribe() override { return S_OK; }
  HRESULT Unsubscribe() override { return S_OK; }
  HRESULT ChangeComponentState(ComponentState, ComponentState, const VYXSysChangeComponentStateContext*) override {
    if (std::exchange(armed_, false)) VYXThrowInternalError("No");
    return S_OK;
  }

 private:
  bool armed_ = true;
};
VYX_DATA_EXTENSION(Obstinate, "VYXSpecObject");

TEST_F(UndoManager, ContainersAreOnlyTracedAndAFailedUndoDropsEveryLog) {
  Probe probe;
  probe.Register();
  VYXTrace::SetActive("JOV_UNDOOBS", true);
  const VYXIHuxParmFactory_var factory(session_->NewDrawingContainer());
  const unsigned first = Transact();
  {
    const VYXUndoTransaction transaction;
    const ScopedBinding<VYXIDrwSubscriber, Obstinate> binding;
    VYXIDrwSubscriber_var(factory->CreateReal("Obstacle", 0))->Subscribe();
  }
  EXPECT_THROW(VYXSessionUndo::Undo(), VYXError::ThrowSmartPtr);
  VYXTrace::SetActive("JOV_UNDOOBS", false);

  EXPECT_THAT(log_.TakeTraces(), testing::AllOf(testing::HasSubstr("Ev_ID = ContainerWithoutUndo"),
                                                testing::HasSubstr("Ev_ID = UndoRedoError")));
  EXPECT_EQ(probe.FindTransaction(first), nullptr);
  EXPECT_NE(probe.FindTransaction(Transact()), nullptr);
  probe.Unregister();
}

TEST_F(UndoManager, RegistersOnceAndIsUnregisteredWhenItsClientForgets) {
  {
    Probe forgotten;
    forgotten.Register();
    EXPECT_EQ(forgotten.Register(), E_UNEXPECTED);
  }
  Transact();
  ExpectChecks({"BOOL IS FALSE", "Client error"});

  Probe probe;
  EXPECT_EQ(probe.Unregister(), E_UNEXPECTED);
  ExpectChecks({"ON POINTER"});
  probe.Register();
  probe.Unregister();
  EXPECT_EQ(probe.Register(), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
}

TEST_F(UndoManager, TheSignificantLogsOfTransactionsAreFoundFromBothEnds) {
  Probe probe;
  probe.Register();
  const unsigned a = Transact(), b = Transact(), c = Transact();
  const auto mark = [&](unsigned id) { static_cast<Probe::Log*>(probe.FindTransaction(id))->significant = true; };
  const auto find = [&](const VYXQemSessionUndoTransactionIdVector& ids) {
    VYXJovTransactionLog* first = probe.FindTransaction(a);
    VYXJovTransactionLog* last = first;
    const HRESULT result = probe.FindSignificantTransactions(ids, &first, &last);
    const auto id = [](const VYXJovTransactionLog* log) { return log != nullptr ? log->GetID() : 0u; };
    return std::tuple(result, id(first), id(last));
  };

  EXPECT_EQ(find({a, b, c}), std::tuple(S_FALSE, 0u, 0u));
  mark(b);
  EXPECT_EQ(find({a, b, c, 99}), std::tuple(S_OK, b, b));
  mark(c);
  EXPECT_EQ(find({a, b, c}), std::tuple(S_OK, b, c));
  EXPECT_EQ(std::get<0>(find({c, b})), E_UNEXPECTED);
  EXPECT_EQ(std::get<0>(find({})), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
  probe.Unregister();
}

TEST_F(UndoManager, OnlyAClosedLaterLogIsMerged) {
  Probe::Log earlier(1);
  Probe::Log later(2);
  earlier.Close();
  EXPECT_EQ(earlier.MergeInfos(&later), E_UNEXPECTED);
  later.Close();
  EXPECT_EQ(later.MergeInfos(&earlier), E_UNEXPECTED);
  EXPECT_EQ(earlier.MergeInfos(&later), S_OK);
  EXPECT_EQ(VYXJovTransactionLog::Compare(&earlier, &later), 0);

  EXPECT_EQ(Debug::TransIDVectorToChar({3, 4, 5}), "[ 3 4 5 ]");
  EXPECT_STREQ(Debug::EventIDToChar(VYXQemUndoRedoEventID::UndoRedoError), "UndoRedoError");
  EXPECT_STREQ(Debug::EventIDToChar({}), "Unknown eventID");
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE", "Unknown eventID"});
}

}  // namespace
