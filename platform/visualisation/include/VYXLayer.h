#pragma once

#include <VYXExport.h>

#include <optional>

struct VYXLayerNumber {
  /// The layer number of what lies on no layer.
  static constexpr int GetNoneLayerNumber() { return -1; }
};

class VYX_EXPORT VYXLayer {
 public:
  explicit VYXLayer(int number) : number_(number) {}

  int GetNumber() const { return number_; }

  /// The layer on which new objects go; null, as at the start, when there is none.
  static const VYXLayer* GetCurrentLayer();
  static void SetCurrentLayer(std::optional<VYXLayer> layer);

 private:
  int number_;
};
