#pragma once

#include "form_driver.h"

#include "exercises/flash_cards.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Learn 1 opened from the main menu of a program started on the default data (`use`).
// With open = false the window is left to open later, so that the data can be changed first.
class Learn1 : public FormDriver<vexlore::Form2> {
public:
    explicit Learn1(bool open = true, AppFixture::Use use = AppFixture::ReadOnly) : FormDriver("mnuField1", open, use) {}

    void Click(const char* button) { Control<QPushButton>(button)->click(); }
    void Start() { Click("Command1"); }
    void Next() { Click("Command2"); }
    void Select(const char* option) { Control<QRadioButton>(option)->click(); }

    QString Name() const { return Control<QLabel>("Label1")->text(); }
    bool NameVisible() const { return Control<QLabel>("Label1")->isVisible(); }
    bool HasPicture() const { return !Control<QLabel>("Image2")->pixmap().isNull(); }
};
