// A disk that fails at each moment of a change, for tests that the change is then made exactly
// when no failure is reported.
#pragma once

#include <functional>
#include <string>

// A full disk at each write, then a failing sync at each sync, of the files whose names hold
// `name_part`, each on a fresh start, until the fault strikes no more. The change is made under
// the fault; a Failure from it must come exactly when the fault struck. `check` is told whether
// it failed.
void at_each_disk_fault(const std::string& name_part, const std::function<void()>& start_again,
                        const std::function<void()>& make_change,
                        const std::function<void(bool failed)>& check);
