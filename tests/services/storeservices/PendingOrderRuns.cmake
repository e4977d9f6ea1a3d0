cmake_minimum_required(VERSION 3.25)
# The program against a devserver, with orders an earlier run left at the desktop test store:
# a paid order waiting for its confirmation and a payment that cleared while the game was
# closed. Start-up initialises purchasing over the store and hands both orders on at the
# second pass, where the store grants their goods.
#   cmake -DBUNKER=<program> -DDEVSERVER=<devserver> -DWORK=<folder> -P PendingOrderRuns.cmake

file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/data)
file(WRITE ${data}/store/orders.json [=[{
  "last_number": 2,
  "orders": [
    {"transaction_id": "DESKTOP.000001", "product_id": "bunker.hard.2", "state": "pending",
     "test_purchase": true, "receipt": ""},
    {"transaction_id": "DESKTOP.000002", "product_id": "bunker.rockets.5", "state": "deferred",
     "test_purchase": true, "receipt": ""}
  ]
}]=])

set(DEVSERVER_DIR ${WORK}/devserver)
set(EXPECT 0)
# The run quits once start-up has ended, however long a loaded machine takes.
set(STARTUP_SCRIPT ${WORK}/quit.json)
set(ARGS "--headless|--frames|40000|--data-dir|${data}|--content|${CMAKE_CURRENT_LIST_DIR}/../../../content")
set(LINES "Start Init of PurchasingManager|Purchasing Adapter: purchaseItems: 20")
string(APPEND LINES "|Purchasing Adapter: Purchases fetched successfully. ConfirmCount: 0 PendingCount: 2 DeferredCount: 0")
string(APPEND LINES "|Purchasing Adapter: Initialization complete|Start PostInit of PurchasingManager")
string(APPEND LINES "|[Purchasing] Pending purchase succeeded: Store/HARD_PACK_2")
string(APPEND LINES "|[Purchasing] Pending purchase succeeded: Store/ROCKETS_5")
include(${CMAKE_CURRENT_LIST_DIR}/../../app/RunBunker.cmake)

# The store grants both products' goods as the orders come, so both are used up.
file(READ ${data}/store/orders.json orders)
foreach(id DESKTOP.000001 DESKTOP.000002)
  if(NOT orders MATCHES "\"${id}\",[^}]*\"state\": \"consumed\"")
    message(FATAL_ERROR "the order ${id} was not granted:\n${orders}")
  endif()
endforeach()
