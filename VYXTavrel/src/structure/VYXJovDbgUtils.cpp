#include <VYXJovDbgFeatUtils.h>
#include <VYXJovDbgMMUtils.h>

VYXUnicodeString VYXJovDbgMMUtils::GetMMCellTag(const VYXIWTNObject_var&) { return {}; }
VYXUnicodeString VYXJovDbgMMUtils::GetMMObjectInfo(const VYXBaseUnknown_var&) { return {}; }

VYXUnicodeString VYXJovDbgFeatUtils::GetBasicSpecObjInfo(const VYXISpecObject_var&) { return {}; }
VYXISpecObject_var VYXJovDbgFeatUtils::RetrieveSOFromDiezele(unsigned, const VYXBaseUnknown_var&) { return nullptr; }
VYXISpecObject_var VYXJovDbgFeatUtils::RetrieveSOFromTagSpec(unsigned, const VYXBaseUnknown_var&) { return nullptr; }
unsigned VYXJovDbgFeatUtils::GetDiezele(const VYXISpecObject_var&) { return 0; }
unsigned VYXJovDbgFeatUtils::GetSpecTag(const VYXISpecObject_var&) { return 0; }
