cmake_minimum_required(VERSION 3.25)
# Two headless runs of the program against a devserver whose time service answers a fixed
# time, 100 s later for the second run. The second run must restore the first one's states
# (its session count and total time grow), and "Save/current" must name a snapshot with a
# manifest that lists one ".state" file per state, the currencies' among them. The first run starts a new game: the
# starting field with the first station in its first slot, the first energy open and every energy
# at its initial amount, the bunker at level 1 with its first energy producer, nothing of
# the bunker's equipment, boosts, upgrades or subscription, the store's free and daily items
# drawn, every offer waiting, and the quests on their first tier with none of its feats done;
# the second finds that same board, bunker, store, offers and quests, the same discovered item
# kinds and station chains, and its day timer and the producer's countdown moved on by the
# time away.
#   cmake -DBUNKER=<program> -DDEVSERVER=<devserver> -DWORK=<folder> [-DCONTENT=<folder>]
#         -P SaveRestoreRuns.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)

include(${CMAKE_CURRENT_LIST_DIR}/../../support/SavedStates.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/DevServer.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/StartUpScript.cmake)
# Each run plays 5 s once start-up has ended, then quits.
write_startup_script(${WORK}/play.json PLAY 5)

function(run_once index time out)
  start_devserver(${DEVSERVER} ${WORK}/devserver ${WORK}/devserver${index}.out pid port --fixed-time ${time})
  execute_process(
    COMMAND ${BUNKER} --headless --frames ${STARTUP_FRAME_CAP} --script ${WORK}/play.json
      --data-dir ${data} --backend http://127.0.0.1:${port}
    RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  execute_process(COMMAND kill ${pid})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${index}: exit code ${code}\n${stdout}\n${stderr}")
  endif()
  set(${out} "${stderr}" PARENT_SCOPE)
endfunction()

function(quit_line log index)
  if(NOT log MATCHES "\\[ChronometerManager\\] Quit: session ([0-9]+), total time ([0-9]+), playing time ([0-9]+)")
    message(FATAL_ERROR "run ${index}: no quit line of the chronometer\n${log}")
  endif()
  set(session${index} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(total${index} ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(playing${index} ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()

# The plain text of a state in the snapshot "Save/current" names.
function(read_current_state name out)
  read_encoded(${data}/Save/current id)
  read_encoded(${data}/Save/snapshots/${id}/${name}.state text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The board of a new game: the starting field, one item, of the first station kind, in slot 0.
# Sets board<index> to "<slot ids>|<item id>" to compare runs by.
function(check_board index)
  read_current_state(SlotsState slots)
  read_current_state(ItemStorageState registry)
  file(READ ${CONTENT}/configs/FieldsConfig.json fields)
  string(JSON startField GET "${fields}" FieldsDatas 0 Id)
  file(READ ${CONTENT}/configs/MergeConfig.json merge)
  string(JSON station GET "${merge}" data 0 Id)
  string(JSON stationPrefix GET "${merge}" data 0 Prefix)
  string(JSON field GET "${slots}" field_data_id)
  string(JSON slotCount LENGTH "${slots}" field_slots)
  string(JSON itemCount LENGTH "${registry}" items)
  if(NOT stationPrefix STREQUAL "Station/" OR NOT field STREQUAL startField
     OR NOT slotCount EQUAL 12 OR NOT itemCount EQUAL 1)
    message(FATAL_ERROR "run ${index}: not the board of a new game:\n${slots}\n${registry}")
  endif()
  string(JSON item GET "${registry}" items 0 id)
  string(JSON kind GET "${registry}" items 0 data_id)
  string(JSON first GET "${slots}" field_slots 0 item_id)
  set(ids "")
  foreach(slot RANGE 11)
    string(JSON slotId GET "${slots}" field_slots ${slot} Slot_id id)
    string(APPEND ids "${slotId},")
    if(slot GREATER 0)
      string(JSON other GET "${slots}" field_slots ${slot} item_id)
      if(NOT other STREQUAL "")
        message(FATAL_ERROR "run ${index}: slot ${slot} holds ${other}:\n${slots}")
      endif()
    endif()
  endforeach()
  if(NOT kind STREQUAL station OR NOT first STREQUAL item)
    message(FATAL_ERROR "run ${index}: slot 0 holds '${first}', the registry ${kind} ${item}")
  endif()
  set(board${index} "${ids}|${item}" PARENT_SCOPE)
endfunction()

# What the new game discovered: the first station's kind and the chains of its spawn pool.
# Sets discovery<index> to "<kinds>|<chains>" to compare runs by.
function(check_discovery index)
  read_current_state(OpenedItemsState opened)
  read_current_state(OpenedStationChainsState chains)
  file(READ ${CONTENT}/configs/MergeConfig.json merge)
  string(JSON station GET "${merge}" data 0 Id)
  string(JSON kinds GET "${opened}" opened_items)
  string(JSON chainCount LENGTH "${chains}" opened_chains)
  if(NOT kinds MATCHES "\"${station}\"" OR chainCount LESS 1)
    message(FATAL_ERROR "run ${index}: the first station was not discovered:\n${opened}\n${chains}")
  endif()
  string(JSON chainList GET "${chains}" opened_chains)
  set(discovery${index} "${kinds}|${chainList}" PARENT_SCOPE)
endfunction()

# The economy of a new game: the first energy open and shown, every energy at its initial
# amount, and the day timer counting. Sets timer<index> to the saved day timer.
function(check_economy index)
  read_current_state(AvailabilityState availability)
  read_current_state(EnergyState energy)
  read_current_state(DayTimerState day)
  file(READ ${CONTENT}/configs/EnergyConfig.json energies)
  string(JSON firstCondition GET "${energies}" data 0 ConditionKey value)
  string(JSON opened GET "${availability}" opened_features 0 condition_key value)
  string(JSON shown GET "${availability}" opened_features 0 is_showed)
  if(NOT opened STREQUAL firstCondition OR NOT shown)
    message(FATAL_ERROR "run ${index}: the first energy is not open:\n${availability}")
  endif()
  string(JSON kinds LENGTH "${energies}" data)
  math(EXPR last "${kinds} - 1")
  foreach(kind RANGE ${last})
    string(JSON id GET "${energies}" data ${kind} Id)
    string(JSON initial GET "${energies}" data ${kind} components 0 InitialCount)
    string(JSON amount ERROR_VARIABLE missing GET "${energy}" energies ${id})
    if(missing OR NOT amount EQUAL initial)
      message(FATAL_ERROR "run ${index}: energy ${id} holds '${amount}', not ${initial}:\n${energy}")
    endif()
  endforeach()
  string(JSON timer GET "${day}" timer)
  set(timer${index} ${timer} PARENT_SCOPE)
endfunction()

# The progression of a new game: level 1 without score, no wishes, no refills used, and one
# bunker producer, of the first restoration row's energy, counting down within its period.
# Sets restore<index> to its countdown in whole seconds.
function(check_progress index)
  read_current_state(ProgressionState progression)
  read_current_state(MilestoneState milestones)
  read_current_state(EnergyAdsRestorationState refills)
  read_current_state(EnergyRestorationState restoration)
  string(JSON level GET "${progression}" level)
  string(JSON score GET "${progression}" score)
  string(JSON wishes LENGTH "${milestones}" Items)
  string(JSON ads GET "${refills}" ads_count)
  if(NOT level EQUAL 1 OR NOT score EQUAL 0 OR NOT wishes EQUAL 0 OR NOT ads EQUAL 0)
    message(FATAL_ERROR "run ${index}: not the progress of a new game:\n${progression}\n"
      "${milestones}\n${refills}")
  endif()
  file(READ ${CONTENT}/configs/ProgressionConfig.json ladder)
  string(JSON energy GET "${ladder}" EnergyRestorations 0 EnergyRestorationData Key value)
  string(JSON period GET "${ladder}" EnergyRestorations 0 EnergyRestorationData Time)
  string(JSON producers LENGTH "${restoration}" energy_restorers)
  string(JSON type GET "${restoration}" energy_restorers 0 "$type")
  string(JSON key GET "${restoration}" energy_restorers 0 energy_key value)
  string(JSON time GET "${restoration}" energy_restorers 0 time)
  string(REGEX REPLACE "\\..*" "" seconds "${time}")
  if(NOT producers EQUAL 1 OR NOT type MATCHES "^Tarnwell\\.Game\\.Economy\\.BunkerEnergyRestoration,"
     OR NOT key STREQUAL energy OR NOT time GREATER 0 OR time GREATER period)
    message(FATAL_ERROR "run ${index}: not the bunker's producer of ${energy}:\n${restoration}")
  endif()
  set(restore${index} ${seconds} PARENT_SCOPE)
  set(period ${period} PARENT_SCOPE)
endfunction()

# The bunker's equipment, boosts, upgrades and subscription of a new game: nothing owned,
# every equipment slot listed empty, no subscription without a store's. Sets meta<index> to
# their texts to compare runs by.
function(check_meta index)
  read_current_state(PeaceEquipmentsState equipment)
  read_current_state(BoostsState boosts)
  read_current_state(UpgradesState upgrades)
  read_current_state(SubscriptionState subscription)
  foreach(slot Generator Drone Turret Car)
    string(JSON stacks ERROR_VARIABLE missing LENGTH "${equipment}" equipments ${slot})
    if(missing OR NOT stacks EQUAL 0)
      message(FATAL_ERROR "run ${index}: the ${slot} slot is not empty:\n${equipment}")
    endif()
  endforeach()
  string(JSON worn LENGTH "${equipment}" used_equipments)
  string(JSON owned LENGTH "${boosts}" boosts)
  string(JSON bought LENGTH "${upgrades}" upgrades)
  string(JSON subscribed GET "${subscription}" have_sub)
  if(NOT worn EQUAL 0 OR NOT owned EQUAL 0 OR NOT bought EQUAL 0 OR subscribed)
    message(FATAL_ERROR "run ${index}: not the bunker of a new game:\n${equipment}\n"
      "${boosts}\n${upgrades}\n${subscription}")
  endif()
  set(meta${index} "${equipment}|${boosts}|${upgrades}|${subscription}" PARENT_SCOPE)
endfunction()

# The store and the offers of a new game: a free item and daily items drawn, every offer
# waiting for its triggers. Sets shop<index> to their texts to compare runs by.
function(check_shop index)
  read_current_state(StoreState store)
  read_current_state(OffersState offers)
  file(READ ${CONTENT}/configs/OffersConfig.json offerRows)
  string(JSON free GET "${store}" free_item item_id)
  string(JSON daily LENGTH "${store}" daily_items)
  string(JSON waiting LENGTH "${offers}" inactive_offers)
  string(JSON running LENGTH "${offers}" active_offers)
  string(JSON offerCount LENGTH "${offerRows}" Offers)
  if(free STREQUAL "" OR daily LESS 1 OR NOT waiting EQUAL offerCount OR NOT running EQUAL 0)
    message(FATAL_ERROR "run ${index}: not the store and offers of a new game:\n${store}\n${offers}")
  endif()
  string(JSON dailyItems GET "${store}" daily_items)
  set(shop${index} "${free}|${dailyItems}|${offers}" PARENT_SCOPE)
endfunction()

# The quests of a new game: the first tier's feats, in the config's order, none completed or
# received, and the tier's reward not taken. Sets feats<index> to the saved text.
function(check_feats index)
  read_current_state(FeatsMilestoneState feats)
  file(READ ${CONTENT}/configs/FeatsMilestoneConfig.json config)
  string(JSON tier GET "${feats}" number_tier)
  string(JSON taken GET "${feats}" is_taken_tier_reward)
  string(JSON count LENGTH "${feats}" feats)
  string(JSON expected LENGTH "${config}" TiersFeats 0 Feats)
  if(NOT tier EQUAL 1 OR taken OR NOT count EQUAL expected)
    message(FATAL_ERROR "run ${index}: not the quests of a new game:\n${feats}")
  endif()
  math(EXPR last "${count} - 1")
  foreach(feat RANGE ${last})
    string(JSON id GET "${feats}" feats ${feat} feat_id)
    string(JSON configId GET "${config}" TiersFeats 0 Feats ${feat} Id)
    string(JSON done GET "${feats}" feats ${feat} completed)
    string(JSON received GET "${feats}" feats ${feat} is_received)
    if(NOT id STREQUAL configId OR done OR received)
      message(FATAL_ERROR "run ${index}: feat ${feat} is not the first tier's, untouched:\n${feats}")
    endif()
  endforeach()
  set(feats${index} "${feats}" PARENT_SCOPE)
endfunction()

run_once(1 1700000000 log1)
quit_line("${log1}" 1)
check_board(1)
check_discovery(1)
check_economy(1)
check_progress(1)
check_meta(1)
check_shop(1)
check_feats(1)
run_once(2 1700000100 log2)
quit_line("${log2}" 2)
check_board(2)
check_discovery(2)
check_economy(2)
check_progress(2)
check_meta(2)
check_shop(2)
if(NOT shop1 STREQUAL shop2)
  message(FATAL_ERROR "the second run did not restore the store and offers: ${shop1} -> ${shop2}")
endif()
check_feats(2)
if(NOT feats1 STREQUAL feats2)
  message(FATAL_ERROR "the second run did not restore the quests: ${feats1} -> ${feats2}")
endif()
if(NOT meta1 STREQUAL meta2)
  message(FATAL_ERROR "the second run did not restore the bunker: ${meta1} -> ${meta2}")
endif()
# A new game's day timer counts its play only (about 5 s); the second run adds the time away
# and its own play.
if(NOT timer1 GREATER 0 OR NOT timer1 LESS 60 OR NOT timer2 GREATER_EQUAL timer1)
  message(FATAL_ERROR "the day timer did not go on: ${timer1} -> ${timer2}")
endif()
math(EXPR awayAndPlayed "${total2} - ${total1}")
if(NOT timer2 GREATER_EQUAL awayAndPlayed)
  message(FATAL_ERROR "the day timer did not count the time away: ${timer1} -> ${timer2}, "
    "total time ${total1} -> ${total2}")
endif()
# The countdown ran over the same time as the day timer, the time away included.
string(REGEX REPLACE "\\..*" "" day1 "${timer1}")
string(REGEX REPLACE "\\..*" "" day2 "${timer2}")
math(EXPR drift "((${restore1} - ${restore2}) - (${day2} - ${day1})) % ${period}")
math(EXPR drift "(${drift} + ${period} + ${period} / 2) % ${period} - ${period} / 2")
if(drift GREATER 2 OR drift LESS -2)
  message(FATAL_ERROR "the energy countdown did not count the time away: ${restore1} -> "
    "${restore2}, day timer ${timer1} -> ${timer2}")
endif()
if(NOT board1 STREQUAL board2)
  message(FATAL_ERROR "the second run did not restore the board: ${board1} -> ${board2}")
endif()
if(NOT discovery1 STREQUAL discovery2)
  message(FATAL_ERROR "the second run did not restore the discoveries: ${discovery1} -> ${discovery2}")
endif()
if(NOT session2 GREATER session1 OR NOT total2 GREATER total1 OR NOT playing2 GREATER playing1)
  message(FATAL_ERROR "the second run did not restore the first one's states: sessions "
    "${session1} -> ${session2}, total time ${total1} -> ${total2}, playing time ${playing1} "
    "-> ${playing2}\n${log2}")
endif()
if(NOT log2 MATCHES "\\[ChronometerManager\\] Start: session ${session2}, total time 10[0-9], offline time")
  message(FATAL_ERROR "the second run did not count the 100 s away:\n${log2}")
endif()

read_encoded(${data}/Save/current id)
if(NOT id MATCHES "^snapshot_[0-9]+_[0-9]+_[0-9]+$")
  message(FATAL_ERROR "Save/current names '${id}'")
endif()
set(snapshot ${data}/Save/snapshots/${id})
read_encoded(${snapshot}/manifest manifest)
string(JSON manifestId GET "${manifest}" SnapshotId)
string(JSON fileCount LENGTH "${manifest}" Files)
file(GLOB states RELATIVE ${snapshot} ${snapshot}/*.state)
list(LENGTH states stateCount)
if(NOT manifestId STREQUAL id OR NOT fileCount EQUAL stateCount)
  message(FATAL_ERROR "manifest of ${id}: ${manifest}; state files: ${states}")
endif()
foreach(state ChronometerState.state SaveAdapterState.state CurrencyState.state SlotsState.state
              ItemStorageState.state OpenedItemsState.state OpenedStationChainsState.state
              ItemsTimeState.state RadioRestorationState.state StoragesState.state
              ChestsState.state ProgressItemsState.state EnergyState.state DayTimerState.state
              AvailabilityState.state TutorialState.state UpgradesState.state
              SubscriptionState.state PeaceEquipmentsState.state BoostsState.state
              ProgressionState.state MilestoneState.state EnergyRestorationState.state
              EnergyAdsRestorationState.state FeatsMilestoneState.state OffersState.state
              StoreState.state)
  if(NOT state IN_LIST states)
    message(FATAL_ERROR "snapshot ${id} lacks ${state}: ${states}")
  endif()
endforeach()
# A new player's currencies are saved at their starting amounts, masked, under the key
# texts: the plain bits of a masked double are ~(offset ^ key); 100.0 is 0x4059000000000000.
read_encoded(${snapshot}/CurrencyState.state currencies)
string(JSON offset ERROR_VARIABLE goldError
  GET "${currencies}" Currencies c6d272fd-3aea-43a8-8df2-88a0edeedd88 offset)
string(JSON key ERROR_VARIABLE keyError
  GET "${currencies}" Currencies c6d272fd-3aea-43a8-8df2-88a0edeedd88 key)
if(goldError OR keyError)
  message(FATAL_ERROR "CurrencyState of ${id} holds no gold: ${currencies}")
endif()
math(EXPR goldBits "~(${offset} ^ ${key})" OUTPUT_FORMAT HEXADECIMAL)
if(NOT goldBits STREQUAL "0x4059000000000000")
  message(FATAL_ERROR "CurrencyState of ${id} holds gold bits ${goldBits}, not 100: ${currencies}")
endif()
message(STATUS "sessions ${session1} -> ${session2}, total time ${total1} -> ${total2}, "
  "snapshot ${id} with ${states}")
