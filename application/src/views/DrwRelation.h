#pragma once

#include <VYXIDrwFactory.h>
#include <VYXISpecObject.h>

/// A new position relation in the container; null when one of the four coordinates is missing.
VYXISpecObject_var NewDrwRelation(const VYXDrwRelationDefinition& definition, const VYXIContainer_var& container);
