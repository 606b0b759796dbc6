/*
 * Reads a record by following its chain of blocks, joining the payloads and expanding the result;
 * a bad link or payload throws the data file's damaged failure. Writing compresses the text and
 * lays it along the record's chain, taking blocks from change.free.data when that is too short.
 * The blocks are only queued in the PairChange here.
 */
#include "lib/database/record_blocks.hpp"

#include <vector>

#include "lib/database/format.hpp"

namespace {

struct LinkedBlock {
    std::size_t block;
    std::size_t link;
};

struct StoredRecord {
    std::vector<LinkedBlock> chain;
    std::string payloads;
};

StoredRecord read_stored(LockedPair& pair, std::size_t block) {
    const std::size_t free = pair.free_blocks().data;
    StoredRecord record;
    for (;;) {
        // No chain can hold more blocks than there are below the free mark, so one that reaches
        // that count has linked back into itself and would never end.
        const bool loops = record.chain.size() >= free;
        if (block < DB_FIRST_DATA_BLOCK || block >= free || loops) throw pair.data().damaged();
        const std::string_view stored = pair.data().read_block(block);
        const std::size_t link = db_word_at(stored, DB_PAYLOAD_SIZE);
        record.chain.push_back({block, link});
        record.payloads += stored.substr(0, DB_PAYLOAD_SIZE);
        if (link == DB_LAST_BLOCK) return record;

        // A link that goes on after the text's end leads into some other record.
        if (stored.substr(0, DB_PAYLOAD_SIZE).find(DB_RECORD_END) != std::string_view::npos) {
            throw pair.data().damaged();
        }
        block = link == DB_FOLLOWING_BLOCK ? block + 1 : link;
    }
}

void write_along(std::vector<LinkedBlock> chain, PairChange& change, std::string_view text) {
    const std::string payloads = db_compress(text);
    const std::size_t blocks = db_blocks_for(payloads.size());
    // New blocks are numbered in a row, so only the old last block needs an explicit link. With 2
    // blocks in the chain, 4 needed and the free mark at 10, the second block links to 10, 10 runs
    // on to 11, 11 becomes the last, and the mark ends at 12.
    if (chain.size() < blocks) chain.back().link = change.free.data;
    while (chain.size() < blocks) chain.push_back({change.free.data++, DB_FOLLOWING_BLOCK});
    chain[blocks - 1].link = DB_LAST_BLOCK;

    for (std::size_t i = 0; i < blocks; ++i) {
        change.data_writes.push_back(
            {db_block_offset(chain[i].block), db_block(payloads, i, chain[i].link)});
    }
}

}  // namespace

std::string db_read_data(LockedPair& pair, std::size_t first_block) {
    std::optional<std::string> text = db_expand(read_stored(pair, first_block).payloads);
    if (!text) throw pair.data().damaged();
    return std::move(*text);
}

void db_write_data(LockedPair& pair, PairChange& change, std::size_t first_block,
                   std::string_view text) {
    write_along(read_stored(pair, first_block).chain, change, text);
}

std::size_t db_add_data(PairChange& change, std::string_view text) {
    const std::size_t first_block = change.free.data++;
    write_along({{first_block, DB_LAST_BLOCK}}, change, text);
    return first_block;
}
