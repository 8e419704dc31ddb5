/*
 * Restores the knowledge features of an opened container and keeps the session's lists of
 * providers. RestoreFeatures acts only on the features handed to it. Providers holds nothing
 * itself: both of its methods reach one table, kept with the session in SessionProviders, so what
 * is added through one instance is listed by another.
 */
#include <VYXIHuxRelation.h>
#include <VYXIKweInternalFactory.h>
#include <VYXIProviders.h>

#include "documents/src/SessionState.h"

namespace platform {

class KnowledgeRestorer final : public VYXIKweInternalFactory {
  VYX_CLASS(KnowledgeRestorer, VYXIKweInternalFactory)
 public:
  void RestoreFeatures(const VYXListValVYXBaseUnknown_var& features) override {
    for (const VYXBaseUnknown_var& feature : features) {
      if (const VYXIParmRestore_var restorable(feature); restorable) restorable->Restore();
    }
  }
};

VYX_CODE_EXTENSION(KnowledgeRestorer, "VYXContainer");
VYX_BIND_BOA(VYXIKweInternalFactory, KnowledgeRestorer);

class SessionProviders final : public VYXBaseUnknown {
  VYX_CLASS(SessionProviders, VYXBaseUnknown)
 public:
  std::map<unsigned, VYXListValVYXBaseUnknown_var> byInterface;
};

VYX_DATA_EXTENSION(SessionProviders, "VYXSession");

class Providers final : public VYXIProviders {
  VYX_CLASS(Providers, VYXIProviders)
 public:
  void AddProvider(const IID& iid, const VYXBaseUnknown_var& provider) override {
    auto* state = SessionState<SessionProviders>();
    if (state == nullptr || !provider) return;
    VYXListValVYXBaseUnknown_var& providers = state->byInterface[iid.Index()];
    // Goes by type, not by identity: a provider is left out when a listed one is of its type or of
    // a type derived from it. A base type that comes after its derived type is thus dropped, while
    // the reverse order keeps both.
    const auto isAlike = [&](const VYXBaseUnknown_var& known) { return known->IsAKindOf(provider->IsA()); };
    if (std::ranges::none_of(providers, isAlike)) providers.Append(provider);
  }
  VYXListValVYXBaseUnknown_var ListProviders(const IID& iid) const override {
    auto* state = SessionState<SessionProviders>();
    // Asking for an interface that has no entry yet makes an empty one.
    return state != nullptr ? state->byInterface[iid.Index()] : VYXListValVYXBaseUnknown_var();
  }
};

VYX_CODE_EXTENSION(Providers, "VYXRepModelProviders");
VYX_BIND_BOA(VYXIProviders, Providers);

}  // namespace platform
