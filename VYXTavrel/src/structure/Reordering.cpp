/*
 * Works out the order that a move leads to and answers the questions that decide whether the move
 * is allowed. MoveAround checks nothing itself: it relies on the target being one of the children
 * and not one of the moved objects, which are otherwise left out of the result.
 */
#include "Reordering.h"

VYXListValVYXISpecObject_var MoveAround(const VYXListValVYXISpecObject_var& children,
                                        const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                                        unsigned char after) {
  VYXListValVYXISpecObject_var order;
  for (const VYXISpecObject_var& child : children) {
    if (moved.Contains(child)) continue;
    // With A, B, C, D, moving D and B after A gives A, D, B, C; moving D before C gives A, B, D,
    // C.
    if (child == target && after == 0) order.AppendAll(moved);
    order.Append(child);
    if (child == target && after != 0) order.AppendAll(moved);
  }
  return order;
}

HRESULT ValidateTarget(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                       const IUnknown* owner) {
  if (moved.IsEmpty() || moved.Contains(target)) return S_FALSE;
  const VYXIDftReorderableObject_var reorderable(target);
  VYX_REQUIRE_HANDLE(reorderable);
  if (reorderable->IsReorderable() != S_OK) return S_FALSE;

  VYXBaseUnknown_var targetOwner;
  IID ownerInterface = IID_VYXIDftReorder;
  VYX_REQUIRE_OK(reorderable->GetReorderOwner(targetOwner, ownerInterface));
  VYX_REQUIRE_HANDLE(targetOwner);
  return targetOwner->IsEqual(owner) ? S_OK : S_FALSE;
}

void AppendReorderable(const VYXListValVYXISpecObject_var& children, VYXListValVYXISpecObject_var& reorderable) {
  for (const VYXISpecObject_var& child : children) {
    const VYXIDftReorderableObject_var object(child);
    if (!VYX_CHECK_HANDLE(object)) continue;
    const HRESULT answer = object->IsReorderable();
    // S_FALSE is a success code too, so passing the check is not enough to count as movable.
    if (VYX_CHECK_OK(answer) && answer == S_OK) reorderable.Append(child);
  }
}

bool ContainsAll(const VYXListValVYXISpecObject_var& list, const VYXListValVYXISpecObject_var& items) {
  // Duplicates are not counted: a list of A alone contains all of A, A.
  return std::ranges::all_of(items, [&](const VYXISpecObject_var& item) { return list.Contains(item); });
}
