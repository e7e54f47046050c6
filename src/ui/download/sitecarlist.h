#pragma once
// The cars a site offers, as the download window's list shows them.
#include <QAbstractListModel>
#include <QByteArray>
#include <vector>

#include "net/siteindex.h"

namespace ui {

// The site's index kept as it came, and its cars as the places of their lines in it: a list
// view asks for the few rows it shows, and only those become text.
class SiteCarList : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role { ScreenshotRole = Qt::UserRole, PackageRole };

  using QAbstractListModel::QAbstractListModel;

  // Takes `index` (the index's bytes, in the ANSI code page) in place of the cars listed before;
  // false when it ended inside a line, with the cars before that line listed.
  bool read(QByteArray index);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // A row's name, screenshot address or package address; empty past the last row.
  QString name(int row) const;
  QString screenshot(int row) const;
  QString package(int row) const;

 private:
  QString text(int row, net::IndexLine net::SiteCar::*line) const;

  QByteArray bytes;
  std::vector<net::SiteCar> cars;
};

}  // namespace ui
