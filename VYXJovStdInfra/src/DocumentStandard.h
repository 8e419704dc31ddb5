#pragma once

// What the global standard manager, the mediator and the switch toolbox all need to know of a document.

#include <VYXDocument.h>

/// Whether the object, which may be null, lies in that document.
bool LiesIn(const IUnknown* object, const IUnknown* document);

/// The drafting containers in use of a document, but for the excluded one.
VYXListValVYXIContainer_var GetManagedDftContainers(VYXBaseUnknown* document, VYXBaseUnknown* excluded = nullptr);

/// The name of the standard of the document's first container in use.
HRESULT GetCurrentDftStandardName(VYXBaseUnknown* document, VYXUnicodeString& name);

/// Turns a failure of the global standard manager into a failed check, and lets an acceptance or a refusal through.
#define VYX_RETURN_CHECKED(call)   \
  do {                             \
    const HRESULT result = (call); \
    VYX_REQUIRE_OK(result);        \
    return result;                 \
  } while (false)
