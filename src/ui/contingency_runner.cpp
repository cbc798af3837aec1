#include "ui/contingency_runner.h"

#include <algorithm>
#include <exception>

#include <QThread>

namespace brennic {
namespace {

// One hardware thread is left to the window.
int background_workers() { return std::max(1, hardware_workers() - 1); }

}  // namespace

ContingencyRunner::ContingencyRunner(QObject* parent) : QObject(parent), calculator_(background_workers()) {}

ContingencyRunner::~ContingencyRunner() {
  if (thread_ != nullptr) {
    thread_->wait();
    delete thread_;
  }
}

void ContingencyRunner::request(ContingencyInput input) {
  if (thread_ != nullptr) {
    running_wanted_ = false;
    pending_ = std::move(input);
    return;
  }
  start(std::move(input));
}

void ContingencyRunner::cancel() {
  running_wanted_ = false;
  pending_.reset();
}

// The calculator is touched by one thread at a time: the next set starts
// only once the thread of the last one has ended.
void ContingencyRunner::start(ContingencyInput input) {
  running_wanted_ = true;
  result_ = nullptr;
  failure_.clear();
  thread_ = QThread::create([this, input = std::move(input)] {
    try {
      result_ = &calculator_.calculate(input);
    } catch (const std::exception& error) {
      failure_ = QString::fromUtf8(error.what());
    }
  });
  connect(thread_, &QThread::finished, this, &ContingencyRunner::collect, Qt::QueuedConnection);
  thread_->start();
}

void ContingencyRunner::collect() {
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  const bool wanted = running_wanted_;
  if (pending_) {
    ContingencyInput next = std::move(*pending_);
    pending_.reset();
    start(std::move(next));
    return;
  }
  if (!wanted) return;
  if (result_ == nullptr) {
    emit failed(failure_);
    return;
  }
  const ContingencySet set = *result_;  // a receiver may ask for the next set at once
  emit calculated(set);
}

}  // namespace brennic
