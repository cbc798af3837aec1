#pragma once

#include <QPageSize>

#include "app/export_formats.h"

namespace brennic {

QPageSize page_size(PaperSize paper);

}  // namespace brennic
