#pragma once
// Who opened the supplier picker and who opened the supplier editor. Apart
// from both windows: the picker opens the editor, and the editor's callers
// name the picker's.

namespace basedata {

// The window a choice of the picker is for.
enum class SupplierPickerCaller {
    None = 0,
    PurchaseReceipt = 1,
    PurchaseReturn = 2,
    ReturnQuery = 3,
    AccountsFirst = 4,   // the supplier accounts' four boxes, 4 to 7
    AccountsSecond = 5,
    AccountsThird = 6,
    AccountsFourth = 7,
    SupplierHub = 9,
    SalesmanStatistics = 10,
};

// Who opened the editor: the supplier list, or the picker opened for a
// window, whose picker mode is one less.
enum class SupplierEditorCaller {
    None = 0,
    SupplierList = 1,
    PurchaseReceipt = 2,
    PurchaseReturn = 3,
    ReturnQuery = 4,
    AccountsFirst = 5,
    AccountsSecond = 6,
    AccountsThird = 7,
    AccountsFourth = 8,
    SupplierHub = 10,
    SalesmanStatistics = 11,
};

constexpr SupplierEditorCaller supplierEditorCallerFor(SupplierPickerCaller picker)
{
    return picker == SupplierPickerCaller::None ? SupplierEditorCaller::None : SupplierEditorCaller(int(picker) + 1);
}

// The picker mode an editor caller came through; None for the list.
constexpr SupplierPickerCaller supplierPickerModeOf(SupplierEditorCaller caller)
{
    if (caller == SupplierEditorCaller::None || caller == SupplierEditorCaller::SupplierList)
        return SupplierPickerCaller::None;
    return SupplierPickerCaller(int(caller) - 1);
}

} // namespace basedata
