#pragma once

#include <VYXIWyvUseEntity.h>

/// Base of a drawing's answers to the editing commands: it is never deleted by them.
class VYX_TAVREL_EXPORT VYXDrawingExtIUseEntityAdapter : public VYXWyvUseEntityAdapter {
 protected:
  VYXDrawingExtIUseEntityAdapter() = default;

  HRESULT CanDeleteWyvComponent(unsigned char& canDelete) const override;
  HRESULT DeleteWyvComponent() override;
  HRESULT IsWyvUpToDate(unsigned char& upToDate) const override = 0;
  HRESULT UpdateWyvComponent() override = 0;
};
