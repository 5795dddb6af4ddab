#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dos_services.h"

namespace dorvex {

/// Sets the cursor for a child program and again for the run after it.
using CursorCallback = std::function<void()>;

/// Runs `program` with `args` as a child and waits for it, straight from the argument list:
/// no command processor, no length cut, no swap file. `cursor` runs before the child starts
/// and after it ends. Returns the runner's status: 0 when the child ran (how it ended in
/// `*exit`, when given), 2 when no such program exists, 5 when it cannot be executed, 8 when
/// memory is short.
int DoExec(DosServices& dos, const std::string& program, const std::vector<std::string>& args,
           const CursorCallback& cursor, ChildExit* exit = nullptr);

}  // namespace dorvex
