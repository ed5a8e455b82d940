// Binds a window class's click handlers to the names its definition uses.
#pragma once

#include <initializer_list>
#include <utility>

#include "Form.h"

namespace vcl {

template <class Form>
TForm::HandlerTable handlersOf(Form *form, std::initializer_list<std::pair<const char *, void (Form::*)(TObject *)>> methods)
{
    TForm::HandlerTable table;
    for (const auto &[name, method] : methods)
        table[QString::fromLatin1(name)] = [form, method](TObject *sender) { (form->*method)(sender); };
    return table;
}

}  // namespace vcl

using vcl::handlersOf;
