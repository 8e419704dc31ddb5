#include <VYXJovSimpleBUIteratorForList.h>

VYX_IMPLEMENTATION(VYXJovSimpleBUIteratorForList);

void VYXJovSimpleBUIteratorForList::Reset() { position_ = 1; }

void VYXJovSimpleBUIteratorForList::Next() {
  if (VYX_CHECK_THAT(!IsOver(), "Iteration already over!")) ++position_;
}

bool VYXJovSimpleBUIteratorForList::IsOver() const { return position_ > list_.Size(); }

VYXBaseUnknown_var VYXJovSimpleBUIteratorForList::GetCurrent() const {
  VYX_REQUIRE_THAT(!IsOver(), "Iteration already over!", nullptr);
  VYX_CHECK_HANDLE(list_[position_]);
  return list_[position_];
}
