// Builds a window from its definition file: a JSON object with the
// window's settings and its controls, back to front, one per line.
// Anything the layer does not know is an error naming the file and line.
#pragma once

#include <QJsonObject>
#include <QString>

#include <map>
#include <set>

#include "Form.h"

namespace vcl {

class DefinitionLoader {
public:
    DefinitionLoader(TForm &form, const TForm::HandlerTable &handlers);
    void load(const QString &path);

private:
    void applyWindow(const QJsonObject &window);
    void createControls(const QJsonValue &controls, QWidget *parent, std::vector<std::pair<int, QWidget *>> &tabbed);
    QWidget *createControl(const QJsonObject &control, QWidget *parent, std::vector<std::pair<int, QWidget *>> &tabbed);
    void place(QWidget *widget, const QJsonObject &control, bool sizeRequired);
    TFont fontOf(const QJsonObject &object, const QString &owner);
    TNotifyEvent handlerNamed(const QString &name, const QString &owner);
    void checkKeys(const QJsonObject &object, const std::set<QString> &allowed, const QString &owner);
    void bindTabOrder(std::vector<std::pair<int, QWidget *>> tabbed);

    [[noreturn]] void fail(const QString &problem, const QString &owner) const;

    TForm &m_form;
    const TForm::HandlerTable &m_handlers;
    std::set<QString> m_usedHandlers;
    std::map<QString, int> m_occurrences;  // controls of each name read so far
    QString m_path;
    QString m_text;
    TFont m_windowFont;
};

}  // namespace vcl
