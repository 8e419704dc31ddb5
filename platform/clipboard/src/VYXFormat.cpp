#include <VYXFormat.h>

#include "Formats.h"

namespace {

struct Formats {
  /// Never destroyed: other libraries may still own formats when they are unloaded.
  static Formats& Get() {
    static Formats& formats = *new Formats;
    return formats;
  }

  std::vector<const VYXFormat*> registered;
  /// By container type.
  std::map<std::string, std::unique_ptr<VYXFormat>, std::less<>> native;
};

}  // namespace

VYXFormat::VYXFormat(VYXUnicodeString name) : name_(std::move(name)) { Formats::Get().registered.push_back(this); }

VYXFormat::~VYXFormat() { std::erase(Formats::Get().registered, this); }

const VYXFormat* VYXFormat::GetRegisteredFormat(std::string_view name) {
  for (const VYXFormat* format : Formats::Get().registered) {
    if (format->name_.Utf8() == name) return format;
  }
  return nullptr;
}

void SpecBindNativeFormat(std::string_view containerType) {
  auto& native = Formats::Get().native;
  if (!native.contains(containerType)) {
    native.emplace(containerType, std::make_unique<VYXFormat>(VYXUnicodeString(containerType)));
  }
}

const VYXFormat* platform::NativeFormatOf(const VYXMetaClass& containerType) {
  const auto& native = Formats::Get().native;
  for (const VYXMetaClass* type = &containerType; type != nullptr; type = type->GetBase()) {
    if (const auto found = native.find(std::string_view(type->IsA())); found != native.end())
      return found->second.get();
  }
  return nullptr;
}
