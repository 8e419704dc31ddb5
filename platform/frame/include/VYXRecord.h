#pragma once

#include <VYXExport.h>

#include <map>
#include <string>
#include <string_view>

/// A captured session. It is the main record for as long as it lives.
class VYX_EXPORT VYXRecord {
 public:
  /// The levels of the software that captured it, by name.
  using Levels = std::map<std::string, int, std::less<>>;

  VYXRecord(bool replay, Levels levels);
  VYXRecord(const VYXRecord&) = delete;
  VYXRecord& operator=(const VYXRecord&) = delete;
  ~VYXRecord();

  /// Null when nothing is captured or replayed.
  static VYXRecord* GetMain();

  bool IsReplay() const { return replay_; }
  /// 0 for a level that the record does not name.
  int GetSoftwareRecordLevel(std::string_view name) const;

 private:
  bool replay_;
  Levels levels_;
  VYXRecord* outer_;
};
