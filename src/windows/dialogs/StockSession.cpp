// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StockSession.h"

namespace ostrelin::ui
{

// Binds the undo history to the stock's own sheet and restarts it when a file is opened.
StockSession::StockSession(StockState& stock)
    : m_stock(stock), m_history(stock.sheet, TStockSheet::Columns - 1)
{
}

void StockSession::opened()
{
    m_history.startAfresh();
}

} // namespace ostrelin::ui
