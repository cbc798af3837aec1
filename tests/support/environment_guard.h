#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace brennic::testing {

// Puts an environment variable back as it was when the guard is destroyed.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name)
      : name_(name), was_set_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
  ~EnvironmentGuard() {
    if (was_set_) {
      qputenv(name_, value_);
    } else {
      qunsetenv(name_);
    }
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

 private:
  const char* name_;
  bool was_set_;
  QByteArray value_;
};

}  // namespace brennic::testing
