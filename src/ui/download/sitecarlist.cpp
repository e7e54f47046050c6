/*
 * Serves a site's car index to a list view: read() keeps the index bytes and the line positions
 * net::listSiteCars finds in them, and data() makes a row's name, screenshot or package address
 * into text only when a view asks, cutting its line out of those bytes in text().
 */
#include "ui/download/sitecarlist.h"

#include <string>
#include <utility>

#include "platform/ansi.h"

namespace ui {

bool SiteCarList::read(QByteArray index) {
  // The reset brackets both swaps, because each car's lines are positions in bytes and must not be
  // read against another index.
  beginResetModel();
  bytes = std::move(index);
  net::SiteCars listed = net::listSiteCars(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  cars = std::move(listed.cars);
  endResetModel();
  return listed.complete;
}

int SiteCarList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cars.size());
}

QVariant SiteCarList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return name(index.row());
    case ScreenshotRole: return screenshot(index.row());
    case PackageRole: return package(index.row());
    default: return {};
  }
}

QString SiteCarList::name(int row) const { return text(row, &net::SiteCar::name); }
QString SiteCarList::screenshot(int row) const { return text(row, &net::SiteCar::screenshot); }
QString SiteCarList::package(int row) const { return text(row, &net::SiteCar::package); }

// The index holds text in the ANSI code page, as Windows tools write it.
QString SiteCarList::text(int row, net::IndexLine net::SiteCar::*line) const {
  // A negative or past-the-end row gives an empty string rather than reading outside cars.
  if (row < 0 || row >= rowCount()) return {};
  const std::string_view all(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return QString::fromStdString(platform::ansiToUtf8(std::string(net::lineIn(all, cars[row].*line))));
}

}  // namespace ui
