#pragma once

/// What a view shows. The numbers are stored in drawings.
enum class VYXDrwViewType {
  Background = 0,
  Front = 1,
  Left = 2,
  Right = 3,
  Top = 4,
  Bottom = 5,
  Rear = 6,
  Auxiliary = 7,
  Isometric = 8,
  Section = 9,
  SectionCut = 10,
  Detail = 11,
  Untyped = 12,
  Main = 13,
  PureSketch = 14,
  Unfolded = 15,
  Axonometric = 16,
};
