/*
 * Keeps a controller's handlers in a table by name; invoke finds one and runs it before returning.
 */
#include "core/controller.h"

#include <stdexcept>

#include "core/content_fault.h"
#include "core/json_writer.h"

namespace kk {

void Controller::dump(JsonWriter&) const {}

void Controller::registerMethod(std::string name, Method fn) {
  auto [it, inserted] = methods_.emplace(std::move(name), std::move(fn));
  // The name is read from the entry already in the table, because `name` may have been moved from.
  if (!inserted) throw std::logic_error(className_ + ": method registered twice: " + it->first);
}

bool Controller::hasMethod(std::string_view name) const { return methods_.find(name) != methods_.end(); }

void Controller::invoke(std::string_view name) {
  auto it = methods_.find(name);
  if (it == methods_.end()) throw ContentFault(className_ + " has no method " + std::string(name));
  it->second();
}

}  // namespace kk
