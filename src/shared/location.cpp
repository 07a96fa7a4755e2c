/*
 * Default tree loading: passes the path straight to the platform's module loader.
 */
#include "shared/location.h"

#include "platform/module_loader.h"

Obj Location::LoadTree(std::string_view module_path) { return platform().loader().LoadTree(module_path); }
