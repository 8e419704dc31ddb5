#pragma once

#include <VYXHandle.h>

#include <optional>

enum class VYXVisPropertyType {
  VYXVPColor = 0,
  VYXVPLineType = 3,
  VYXVPWidth = 4,
  VYXVPLayer = 6,
  VYXVPShow = 7,
  VYXVPPick = 8,
  VYXVPAsm = 12,  ///< Colour, line type and width together.
};

/// The part of an object that a property is for.
enum class VYXVisGeomType { Global = 0, Mesh = 1, Edge = 2, Line = 3, Point = 4, Assembly = 5 };

enum class VYXShowAttribut { Shown = 0, Hidden = 1, AlwaysShown = 2, AlwaysHidden = 3 };
enum class VYXPickAttribut { NotPickable = 0, Pickable = 1 };

/// Some of the visual properties of an object. Reading one that it does not hold gives E_FAIL and writes nothing.
class VYXVisPropertiesValues {
 public:
  HRESULT GetColor(int& red, int& green, int& blue) const {
    if (!color_) return E_FAIL;
    red = *color_ >> 16 & 0xFF;
    green = *color_ >> 8 & 0xFF;
    blue = *color_ & 0xFF;
    return S_OK;
  }
  /// Each from 0 to 255.
  void SetColor(int red, int green, int blue) { color_ = (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF); }
  HRESULT GetLineType(int& lineType) const { return Read(lineType_, lineType); }
  void SetLineType(int lineType) { lineType_ = lineType; }
  HRESULT GetWidth(int& width) const { return Read(width_, width); }
  void SetWidth(int width) { width_ = width; }
  HRESULT GetLayer(int& layer) const { return Read(layer_, layer); }
  void SetLayer(int layer) { layer_ = layer; }
  HRESULT GetShowAttr(VYXShowAttribut& show) const { return Read(show_, show); }
  void SetShowAttr(VYXShowAttribut show) { show_ = static_cast<int>(show); }
  HRESULT GetPickAttr(VYXPickAttribut& pick) const { return Read(pick_, pick); }
  void SetPickAttr(VYXPickAttribut pick) { pick_ = static_cast<int>(pick); }

  /// Whether the object imposes its colour, line type or width on what it contains.
  bool GetInheritance(VYXVisPropertyType type) const { return (inheritance_ & Bit(type)) != 0; }
  void SetInheritance(VYXVisPropertyType type, bool on) {
    inheritance_ = on ? inheritance_ | Bit(type) : inheritance_ & ~Bit(type);
  }

 private:
  friend class VYXExtIVisProperties;

  static int Bit(VYXVisPropertyType type) { return 1 << static_cast<int>(type); }
  template <class T>
  static HRESULT Read(const std::optional<int>& held, T& value) {
    if (held) value = static_cast<T>(*held);
    return held ? S_OK : E_FAIL;
  }

  std::optional<int> color_, lineType_, width_, layer_, show_, pick_;
  int inheritance_ = 0;
};

VYX_DECLARE_INTERFACE(VYXIVisProperties);

/// How an object is shown. Every feature answers it, keeps one set of properties in its attributes and takes the
/// geometry types Global and Assembly. It starts black, shown, pickable and on no layer, with line type and width 1.
class VYXIVisProperties : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIVisProperties)
 public:
  /// How many of the geometry types the object takes; fails for an object that cannot be shown.
  virtual HRESULT CountGeometryTypes(int& count) const = 0;
  virtual bool AcceptsGeometryType(VYXVisGeomType geometry) const = 0;

  /// Puts the properties of that type into `values`. E_FAIL for a geometry type that the object does not take.
  virtual HRESULT GetProperties(VYXVisPropertiesValues& values, VYXVisPropertyType type,
                                VYXVisGeomType geometry = VYXVisGeomType::Global) const = 0;
  /// Stores those of that type that `values` holds. It notifies nobody.
  virtual HRESULT SetProperties(const VYXVisPropertiesValues& values, VYXVisPropertyType type,
                                VYXVisGeomType geometry = VYXVisGeomType::Global) = 0;
};
